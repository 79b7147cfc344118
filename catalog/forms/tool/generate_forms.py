#!/usr/bin/env python3
"""The printed pages of the form-190 print module, written once: every page's boxes (position,
box number, caption in Castilian and Basque, counter of the value, length and alignment).

Writes the SVG backgrounds (one per page and language) into catalog/forms/ and the print
definition rows into catalog/DIVIVE06/. Run it after changing a layout:
    python3 catalog/forms/tool/generate_forms.py
Each box carries its counter in the SVG (data-contador), and the catalogue test checks every
field row against the box of its page, so the two never drift apart.

Units are twips (1/1440 inch); an A4 page is 11906 x 16838. Values print in a fixed-pitch font
of 96 twips a character; a value's text line ends 171 twips below its field's y.
"""
import html
import os

HERE = os.path.dirname(os.path.abspath(__file__))
FORMS = os.path.dirname(HERE)
CATALOG = os.path.dirname(FORMS)

PAGE_W, PAGE_H = 11906, 16838
CHAR_W = 96
BOX_H = 420
LEFT = 700
RIGHT = PAGE_W - 700

DOCUMENT = "190"

# Room for the widest amount the modules accept with its sign: -99.999.999.999,99.
AMOUNT_CHARS = 18
# The declaration's totals, each as wide as the widest value of its record field with its sign:
# the payments' 13 whole digits, -9.999.999.999.999,99, and the withholdings' 12,
# -999.999.999.999,99.
TOTAL_PAYMENTS_CHARS = 21
TOTAL_WITHHELD_CHARS = 19
# The presenter's sums over declarations, -999.999.999.999.999,99, with a place to spare.
SUM_CHARS = 24
# The internet sheets' total withheld, written without separators and with its currency:
# -99999999999999999,99 EUR.
SUM_EUR_CHARS = 25


class Box:
    def __init__(self, contador, cas, eus, x, y, chars, align="I", numero="", tipo="T", w=None, h=BOX_H,
                 vital="S"):
        self.contador, self.cas, self.eus = contador, cas, eus
        self.x, self.y, self.chars, self.align, self.numero, self.tipo = x, y, chars, align, numero, tipo
        # Wide enough for the value and for the caption in either language.
        caption = max(len(cas), len(eus)) * 58 + (340 if numero else 100)
        self.w = max(w if w is not None else chars * CHAR_W + 160, caption)
        self.h = h
        self.vital = vital

    # The field's position: 80 twips in from the left edge, its text line ending 50 twips
    # above the box's lower edge.
    def px(self):
        return self.x + 80

    def py(self):
        return self.y + self.h - 50 - 171 if self.tipo != "B" else self.y + 160


class Page:
    def __init__(self, codigo, orden, hoja, des_cas, des_eus, titulo_cas, titulo_eus, subtitulo_cas, subtitulo_eus):
        self.codigo, self.orden, self.hoja = codigo, orden, hoja
        self.des_cas, self.des_eus = des_cas, des_eus
        self.titulo = {"C": titulo_cas, "E": titulo_eus}
        self.subtitulo = {"C": subtitulo_cas, "E": subtitulo_eus}
        self.boxes = []
        self.sections = []  # (y, h, cas, eus)
        self.notes = []  # (x, y, cas, eus)
        self.barcode = None  # (x, y, w, h)
        self.signature = None  # (x, y, w, h, cas, eus): an empty box for the handwritten signature

    def section(self, y, h, cas, eus):
        self.sections.append((y, h, cas, eus))

    def box(self, *args, **kw):
        self.boxes.append(Box(*args, **kw))

    def fichero(self, lengua):
        return f"{self.codigo}{lengua}.SVG"


def esc(text):
    return html.escape(text, quote=True)


def svg(page, lengua):
    out = []
    add = out.append
    add('<?xml version="1.0" encoding="UTF-8"?>')
    add(f'<svg xmlns="http://www.w3.org/2000/svg" width="210mm" height="297mm" viewBox="0 0 {PAGE_W} {PAGE_H}" '
        f'font-family="Liberation Sans, Arial, sans-serif" data-pagina="{page.codigo}" data-idioma="{lengua}">')
    add(f'<rect x="0" y="0" width="{PAGE_W}" height="{PAGE_H}" fill="#ffffff"/>')
    # Heading: the form's number, its title and the tax year.
    add(f'<rect x="{LEFT}" y="500" width="{RIGHT - LEFT}" height="1100" fill="none" stroke="#000" stroke-width="25"/>')
    add(f'<rect x="{LEFT}" y="500" width="1900" height="1100" fill="#000"/>')
    add(f'<text x="{LEFT + 950}" y="950" font-size="220" fill="#fff" text-anchor="middle">'
        f'{"Modelo" if lengua == "C" else "Eredua"}</text>')
    add(f'<text x="{LEFT + 950}" y="1420" font-size="460" font-weight="bold" fill="#fff" '
        f'text-anchor="middle">190</text>')
    add(f'<text x="{LEFT + 2150}" y="920" font-size="250" font-weight="bold">{esc(page.titulo[lengua])}</text>')
    add(f'<text x="{LEFT + 2150}" y="1280" font-size="180">{esc(page.subtitulo[lengua])}</text>')
    add(f'<rect x="{RIGHT - 1800}" y="650" width="1650" height="800" fill="none" stroke="#000" stroke-width="15"/>')
    add(f'<text x="{RIGHT - 975}" y="850" font-size="150" text-anchor="middle">'
        f'{"Ejercicio" if lengua == "C" else "Ekitaldia"}</text>')
    add(f'<text x="{RIGHT - 975}" y="1300" font-size="380" font-weight="bold" text-anchor="middle">2006</text>')
    for y, h, cas, eus in page.sections:
        add(f'<rect x="{LEFT}" y="{y}" width="{RIGHT - LEFT}" height="{h}" fill="none" stroke="#000" '
            f'stroke-width="20"/>')
        add(f'<rect x="{LEFT}" y="{y}" width="{RIGHT - LEFT}" height="260" fill="#d0d0d0" stroke="#000" '
            f'stroke-width="20"/>')
        add(f'<text x="{LEFT + 120}" y="{y + 195}" font-size="170" font-weight="bold">'
            f'{esc(cas if lengua == "C" else eus)}</text>')
    if page.barcode:
        x, y, w, h = page.barcode
        add(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="none" stroke="#000" stroke-width="15" '
            f'stroke-dasharray="120,60"/>')
        add(f'<text x="{x + w / 2:.0f}" y="{y + h - 90}" font-size="130" text-anchor="middle" fill="#555">'
            f'{"Espacio reservado para el código de barras" if lengua == "C" else "Barra-kodearentzako tartea"}'
            f'</text>')
    if page.signature:
        x, y, w, h, cas, eus = page.signature
        add(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="none" stroke="#000" stroke-width="12"/>')
        add(f'<text x="{x + 60}" y="{y + 190}" font-size="140">{esc(cas if lengua == "C" else eus)}</text>')
    for x, y, cas, eus in page.notes:
        add(f'<text x="{x}" y="{y}" font-size="140">{esc(cas if lengua == "C" else eus)}</text>')
    for b in page.boxes:
        label = b.cas if lengua == "C" else b.eus
        add(f'<g data-contador="{b.contador}" data-x="{b.x}" data-y="{b.y}" data-w="{b.w}" data-h="{b.h}">')
        add(f'<rect x="{b.x}" y="{b.y}" width="{b.w}" height="{b.h}" fill="none" stroke="#000" stroke-width="12"/>')
        if b.numero:
            add(f'<rect x="{b.x}" y="{b.y}" width="260" height="150" fill="#000"/>')
            add(f'<text x="{b.x + 130}" y="{b.y + 118}" font-size="115" fill="#fff" font-weight="bold" '
                f'text-anchor="middle">{esc(b.numero)}</text>')
            add(f'<text x="{b.x + 300}" y="{b.y + 115}" font-size="105">{esc(label)}</text>')
        else:
            add(f'<text x="{b.x + 40}" y="{b.y + 115}" font-size="105">{esc(label)}</text>')
        add('</g>')
    add(f'<text x="{LEFT}" y="{PAGE_H - 400}" font-size="110" fill="#555">'
        f'{esc(page.des_cas if lengua == "C" else page.des_eus)} - {page.codigo}</text>')
    add('</svg>')
    return "\n".join(out) + "\n"


def row_y(top, n):
    return top + 340 + n * (BOX_H + 80)


def declarant_block(page, top, nif, nombre, siglas, via, numero, letra, escalera, piso, puerta, municipio,
                    provincia, cp, telefono):
    page.section(top, 1820, "Identificación", "Identifikazioa")
    y = row_y(top, 0)
    page.box(nif, "NIF", "IFZ", LEFT + 120, y, 9)
    page.box(nombre, "Apellidos y nombre o razón social", "Abizenak eta izena edo sozietatearen izena",
             LEFT + 1300, y, 40)
    y = row_y(top, 1)
    page.box(siglas, "Siglas", "Siglak", LEFT + 120, y, 2, w=500)
    page.box(via, "Vía pública", "Bide publikoa", LEFT + 680, y, 50)
    page.box(numero, "Número", "Zenbakia", LEFT + 5740, y, 5)
    page.box(letra, "Letra", "Letra", LEFT + 6440, y, 3, w=560)
    page.box(escalera, "Esc.", "Eskil.", LEFT + 7060, y, 2, w=500)
    page.box(piso, "Piso", "Solair.", LEFT + 7620, y, 2, w=500)
    page.box(puerta, "Puerta", "Atea", LEFT + 8180, y, 2, w=560)
    y = row_y(top, 2)
    page.box(municipio, "Municipio", "Udalerria", LEFT + 120, y, 30)
    page.box(provincia, "Provincia", "Probintzia", LEFT + 3240, y, 25)
    page.box(cp, "Código postal", "Posta kodea", LEFT + 5840, y, 5, w=1000)
    page.box(telefono, "Teléfono", "Telefonoa", LEFT + 6960, y, 9)


def contact_block(page, top, telefono, nombre):
    page.section(top, 840, "Persona de contacto", "Harremanetarako pertsona")
    y = row_y(top, 0)
    page.box(telefono, "Teléfono", "Telefonoa", LEFT + 120, y, 9)
    page.box(nombre, "Apellidos y nombre", "Abizenak eta izena", LEFT + 1300, y, 40)


def copy_marks(page, y):
    page.box(955, "Ejemplar para la Administración", "Administrazioarentzako alea", LEFT + 120, y, 1, w=3000,
             vital="N")
    page.box(956, "Ejemplar para el interesado", "Interesdunarentzako alea", LEFT + 3300, y, 1, w=3000,
             vital="N")


# The run's electronic seal (DEC_190.SELLO) stands beside the program's version.
def signature_block(page, top, firma, version, sello=960):
    page.section(top, 1320, "Fecha y firma", "Data eta sinadura")
    y = row_y(top, 0)
    page.box(firma, "Lugar y fecha", "Tokia eta data", LEFT + 120, y, 60)
    page.box(version, "Versión del programa", "Programaren bertsioa", LEFT + 120, row_y(top, 1), 20)
    page.box(sello, "Sello electrónico", "Zigilu elektronikoa", LEFT + 2400, row_y(top, 1), 13)
    page.notes.append((LEFT + 6400, top + 1180, "Firma:", "Sinadura:"))


# ---- 19001: declaration page of a printed filing ------------------------------------------
p19001 = Page("19001", 1, "1", "Resumen anual de retenciones", "Atxikipenen urteko laburpena",
              "Resumen anual", "Urteko laburpena",
              "Retenciones e ingresos a cuenta del IRPF", "PFEZaren atxikipenak eta konturako sarrerak")
copy_marks(p19001, 1700)
declarant_block(p19001, 2260, 103, 105, 807, 808, 809, 810, 811, 812, 813, 814, 816, 957, 819)
contact_block(p19001, 4180, 107, 108)
p19001.section(5120, 1320, "Declaración", "Aitorpena")
y = row_y(5120, 0)
p19001.box(958, "Complementaria", "Osagarria", LEFT + 120, y, 1, w=1800, vital="N")
p19001.box(959, "Sustitutiva", "Ordezkoa", LEFT + 2040, y, 1, w=1800, vital="N")
p19001.box(805, "Referencia de la declaración", "Aitorpenaren erreferentzia", LEFT + 3960, y, 13)
y = row_y(5120, 1)
p19001.box(954, "Individual", "Banakakoa", LEFT + 120, y, 1, w=1800, vital="N")
p19001.box(953, "Colectiva del declarante", "Aitortzailearen taldekoa", LEFT + 2040, y, 1, w=2600, vital="N")
p19001.box(952, "Colectiva por un presentador", "Aurkezle baten bidezko taldekoa", LEFT + 4760, y, 1, w=3000,
           vital="N")
p19001.section(6540, 4360, "Resumen de los datos incluidos en la declaración",
               "Aitorpenean sartutako datuen laburpena")
y = row_y(6540, 0)
p19001.box(112, "Número total de perceptores", "Hartzaileen guztizko kopurua", LEFT + 120, y, 9, align="D",
           numero="")
p19001.box(114, "Importe total de las percepciones", "Ordainsarien guztizko zenbatekoa", LEFT + 3240, y,
           TOTAL_PAYMENTS_CHARS, align="D", numero="01")
p19001.box(115, "Total de retenciones e ingresos a cuenta", "Atxikipenen eta konturako sarreren guztizkoa",
           LEFT + 6440, y, TOTAL_WITHHELD_CHARS, align="D", numero="02")
months = [("Enero", "Urtarrila"), ("Febrero", "Otsaila"), ("Marzo", "Martxoa"), ("Abril", "Apirila"),
          ("Mayo", "Maiatza"), ("Junio", "Ekaina"), ("Julio", "Uztaila"), ("Agosto", "Abuztua"),
          ("Septiembre", "Iraila"), ("Octubre", "Urria"), ("Noviembre", "Azaroa"), ("Diciembre", "Abendua")]
for i, (cas, eus) in enumerate(months):
    col, fila = divmod(i, 6)
    p19001.box(820 + i, cas, eus, LEFT + 120 + col * 5300, row_y(6540, 1 + fila), AMOUNT_CHARS, align="D",
               numero=f"{3 + i:02d}")
p19001.box(832, "Total de retenciones e ingresos a cuenta", "Atxikipenen eta konturako sarreren guztizkoa",
           LEFT + 5420, row_y(6540, 7) - 40, AMOUNT_CHARS, align="D", numero="15")
signature_block(p19001, 11020, 950, 951)
p19001.barcode = (LEFT, 12480, RIGHT - LEFT, 2900)

# ---- 19002: barcode sheet of the administration's copy --------------------------------------
p19002 = Page("19002", 2, "2", "Hoja de códigos de barras", "Barra-kodeen orria",
              "Códigos de barras", "Barra-kodeak",
              "Ejemplar para la Administración", "Administrazioarentzako alea")
p19002.section(1700, 840, "Declarante", "Aitortzailea")
y = row_y(1700, 0)
p19002.box(103, "NIF", "IFZ", LEFT + 120, y, 9)
p19002.box(105, "Apellidos y nombre o razón social", "Abizenak eta izena edo sozietatearen izena",
           LEFT + 1300, y, 40)
p19002.box(805, "Referencia", "Erreferentzia", LEFT + 5420, y, 13)
for i in range(8):
    col, fila = divmod(i, 4)
    x = LEFT + 100 + col * 5250
    yb = 2700 + fila * 3300
    p19002.box(981 + i, f"Bloque {i + 1}", f"{i + 1}. blokea", x, yb, 0, tipo="B", w=5000, h=3150, vital="N")

# ---- 19003 and 19005: diskette labels --------------------------------------------------------
def label_page(codigo, orden, nif, nombre, ejercicio, con_presentador):
    cas = "Etiqueta del disquete" + (" (presentador)" if con_presentador else "")
    eus = "Disketearen etiketa" + (" (aurkezlea)" if con_presentador else "")
    page = Page(codigo, orden, "1", cas, eus, "Etiqueta", "Etiketa",
                "Soporte magnético", "Euskarri magnetikoa")
    page.section(1700, 2320, "Etiqueta del disquete", "Disketearen etiketa")
    y = row_y(1700, 0)
    page.box(nif, "NIF del presentador" if con_presentador else "NIF del declarante",
             "Aurkezlearen IFZ" if con_presentador else "Aitortzailearen IFZ", LEFT + 120, y, 9)
    page.box(ejercicio, "Ejercicio", "Ekitaldia", LEFT + 2260, y, 4)
    page.box(974, "Disquete", "Disketea", LEFT + 3000, y, 7)
    y = row_y(1700, 1)
    page.box(nombre, "Apellidos y nombre o razón social", "Abizenak eta izena edo sozietatearen izena",
             LEFT + 120, y, 40)
    y = row_y(1700, 2)
    page.box(973, "Domicilio", "Helbidea", LEFT + 120, y, 23)
    page.box(972, "Número de registros", "Erregistro kopurua", LEFT + 2600, y, 9, align="D")
    y = row_y(1700, 3)
    page.box(971, "Sello electrónico", "Zigilu elektronikoa", LEFT + 120, y, 13)
    page.notes.append((LEFT + 120, 4300, "Recorte la etiqueta y péguela en el disquete.",
                       "Moztu etiketa eta itsatsi diskete gainean."))
    return page


p19003 = label_page("19003", 5, 3, 5, 4, True)
p19005 = label_page("19005", 6, 103, 105, 104, False)

# ---- 19011: presenter summary page, diskette road --------------------------------------------
def presenter_page(codigo, orden, internet):
    cas = "Hoja resumen del presentador" + (" (internet)" if internet else "")
    eus = "Aurkezlearen laburpen-orria" + (" (internet)" if internet else "")
    page = Page(codigo, orden, "1", cas, eus, "Presentación colectiva", "Taldeko aurkezpena",
                "Hoja resumen del presentador", "Aurkezlearen laburpen-orria")
    if not internet:
        copy_marks(page, 1700)
        declarant_block(page, 2260, 3, 5, 607, 608, 609, 610, 611, 612, 613, 614, 616, 957, 619)
        contact_block(page, 4180, 7, 8)
        page.section(5120, 1320, "Resumen", "Laburpena")
        y = row_y(5120, 0)
        page.box(9, "Número de declarantes", "Aitortzaile kopurua", LEFT + 120, y, 9, align="D")
        page.box(10, "Número de perceptores", "Hartzaile kopurua", LEFT + 2040, y, 9, align="D")
        page.box(605, "Referencia del presentador", "Aurkezlearen erreferentzia", LEFT + 3960, y, 13)
        y = row_y(5120, 1)
        page.box(963, "Importe total de las percepciones", "Ordainsarien guztizko zenbatekoa", LEFT + 120, y, SUM_CHARS,
                 align="D", numero="01")
        page.box(964, "Total de retenciones e ingresos a cuenta", "Atxikipenen eta konturako sarreren guztizkoa",
                 LEFT + 3240, y, SUM_CHARS, align="D", numero="02")
        page.box(952, "Colectiva por un presentador", "Aurkezle baten bidezko taldekoa", LEFT + 6360, y, 1,
                 w=3000, vital="N")
        signature_block(page, 6560, 950, 951)
    else:
        page.section(1700, 2320, "Identificación", "Identifikazioa")
        y = row_y(1700, 0)
        page.box(1004, "NIF", "IFZ", LEFT + 120, y, 9)
        page.box(1005, "Apellidos y nombre o razón social", "Abizenak eta izena edo sozietatearen izena",
                 LEFT + 1300, y, 40)
        y = row_y(1700, 1)
        page.box(1007, "Domicilio", "Helbidea", LEFT + 120, y, 60)
        y = row_y(1700, 2)
        page.box(1009, "Número y letra", "Zenbakia eta letra", LEFT + 120, y, 10)
        page.box(1008, "Escalera, piso y puerta", "Eskailera, solairua eta atea", LEFT + 1380, y, 20)
        page.box(1006, "Código postal", "Posta kodea", LEFT + 3540, y, 5, w=1000)
        page.box(1010, "Teléfono", "Telefonoa", LEFT + 4660, y, 9)
        y = row_y(1700, 3)
        page.box(1002, "Tipo de presentación", "Aurkezpen mota", LEFT + 120, y, 40)
        page.section(4140, 1320, "Declaración", "Aitorpena")
        y = row_y(4140, 0)
        page.box(1014, "Individual", "Banakakoa", LEFT + 120, y, 1, w=1800, vital="N")
        page.box(1016, "Colectiva del declarante", "Aitortzailearen taldekoa", LEFT + 2040, y, 1, w=2600,
                 vital="N")
        page.box(1015, "Colectiva por un presentador", "Aurkezle baten bidezko taldekoa", LEFT + 4760, y, 1,
                 w=3000, vital="N")
        y = row_y(4140, 1)
        page.box(1012, "Complementaria", "Osagarria", LEFT + 120, y, 1, w=1800, vital="N")
        page.box(1013, "Sustitutiva", "Ordezkoa", LEFT + 2040, y, 1, w=1800, vital="N")
        page.section(5580, 840, "Resumen", "Laburpena")
        y = row_y(5580, 0)
        page.box(1017, "Número de declaraciones", "Aitorpen kopurua", LEFT + 120, y, 9, align="D")
        page.box(1018, "Número de perceptores", "Hartzaile kopurua", LEFT + 2040, y, 9, align="D")
        page.box(1019, "Total de retenciones e ingresos a cuenta", "Atxikipenen eta konturako sarreren guztizkoa",
                 LEFT + 3960, y, SUM_EUR_CHARS, align="D", numero="02")
        page.section(6540, 840, "Programa", "Programa")
        page.box(1025, "Versión del programa", "Programaren bertsioa", LEFT + 120, row_y(6540, 0), 20)
    return page


p19011 = presenter_page("19011", 3, False)
p19021 = presenter_page("19021", 4, True)

# ---- 19006: internet cover sheet ------------------------------------------------------------
p19006 = Page("19006", 7, "1", "Modelo 190 - Hoja Internet", "190 eredua - Internet orria",
              "Hoja Internet", "Internet orria",
              "Presentación por internet", "Internet bidezko aurkezpena")
p19006.section(1700, 1320, "Identificación", "Identifikazioa")
y = row_y(1700, 0)
p19006.box(1001, "Presentado por", "Aurkeztu duena", LEFT + 120, y, 40)
p19006.box(1003, "Ejercicio", "Ekitaldia", LEFT + 4200, y, 4)
y = row_y(1700, 1)
p19006.box(1004, "NIF", "IFZ", LEFT + 120, y, 9)
p19006.box(1005, "Apellidos y nombre o razón social", "Abizenak eta izena edo sozietatearen izena",
           LEFT + 1300, y, 40)
p19006.section(3140, 840, "Resumen", "Laburpena")
y = row_y(3140, 0)
p19006.box(1017, "Número de declaraciones", "Aitorpen kopurua", LEFT + 120, y, 9, align="D")
p19006.box(1018, "Número de perceptores", "Hartzaile kopurua", LEFT + 2040, y, 9, align="D")
p19006.box(1019, "Total de retenciones e ingresos a cuenta", "Atxikipenen eta konturako sarreren guztizkoa",
           LEFT + 3960, y, SUM_EUR_CHARS, align="D", numero="02")
p19006.section(4100, 1820, "Fichero", "Fitxategia")
y = row_y(4100, 0)
p19006.box(1021, "Nombre del fichero", "Fitxategiaren izena", LEFT + 120, y, 80, w=RIGHT - LEFT - 240)
y = row_y(4100, 1)
p19006.box(1022, "Fecha", "Data", LEFT + 120, y, 10)
p19006.box(1023, "Tamaño (bytes)", "Tamaina (byteak)", LEFT + 1400, y, 11, align="D")
p19006.box(1024, "Sello de la hoja", "Orriaren zigilua", LEFT + 2780, y, 13)
y = row_y(4100, 2)
p19006.box(1025, "Versión del programa", "Programaren bertsioa", LEFT + 120, y, 20)
p19006.notes.append((LEFT + 120, 6300, "Conserve esta hoja junto con el fichero presentado por internet.",
                     "Gorde orri hau internet bidez aurkeztutako fitxategiarekin batera."))

PAGES = [p19001, p19002, p19011, p19021, p19003, p19005, p19006]


def tsv(path, header, rows):
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("\t".join(header) + "\n")
        for r in rows:
            f.write("\t".join("" if v is None else str(v) for v in r) + "\n")


def main():
    for page in PAGES:
        for lengua in "CE":
            with open(os.path.join(FORMS, page.fichero(lengua)), "w", encoding="utf-8", newline="\n") as f:
                f.write(svg(page, lengua))
    divive = os.path.join(CATALOG, "DIVIVE06")
    tsv(os.path.join(divive, "MI_DEFIMP_DOCUMENTOS.tsv"), ["ID_DOCUMENTO", "DES_CAS", "DES_EUS", "MARCAS"],
        [[DOCUMENT, "Modelo 190", "190 eredua", ""]])
    tsv(os.path.join(divive, "MI_DEFIMP_PAGINAS.tsv"),
        ["ID_DOCUMENTO", "ID_PAGINA", "ORDEN", "MARCAS", "NUM_HOJA", "DES_CAS", "DES_EUS", "FIC_CAS", "FIC_EUS",
         "ORIENTACION", "ANEXO", "ESPECIAL", "VITAL", "TAG"],
        [[DOCUMENT, p.codigo, p.orden, "", p.hoja, p.des_cas, p.des_eus, p.fichero("C"), p.fichero("E"), "V", "",
          "", "S", ""] for p in sorted(PAGES, key=lambda p: p.orden)])
    rows = []
    for p in PAGES:
        for b in sorted(p.boxes, key=lambda b: (b.py(), b.px())):
            rows.append([DOCUMENT, p.codigo, b.px(), b.py(), b.contador, b.chars, b.tipo, b.align, b.vital, "N", "",
                         "", "", ""])
    tsv(os.path.join(divive, "MI_DEFIMP_CAMPOS.tsv"),
        ["ID_DOCUMENTO", "ID_PAGINA", "PX", "PY", "CONTADORPARTIDA", "NUM", "TIPO", "ALINEACION", "VITAL", "TABLA",
         "TAG", "LST_ID", "LST_VITAL", "LST_TIPO"], rows)
    tsv(os.path.join(divive, "MI_DEFIMP_LISTAS.tsv"),
        ["ID_DOCUMENTO", "ID_PAGINA", "ID_LISTA", "CONTADOR", "NUM_LINEAS", "SALTO", "ORIENTACION",
         "ID_PAGINA_ADICIONAL", "ADI_PX", "ADI_PY", "ADI_NUM_LINEAS", "SUBL_NUMERO", "SUBL_SALTO", "SUBL_TIPO",
         "CAMPO_LIBRE"], [])


if __name__ == "__main__":
    main()
