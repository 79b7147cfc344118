#!/usr/bin/env python3
"""The printed certificate of the form-10T print module, page 1001, written once in the way of
generate_forms.py: its boxes, the SVG backgrounds in both languages (catalog/forms/1001C.SVG and
1001E.SVG) and the print definition rows of document "10T" in catalog/TELKAR06/.
    python3 catalog/forms/tool/generate_forms_10t.py
Counters are those of the module's objects (MI_OBJETOS of TELKAR06): the persons 11-17, the
certificate 21-30, box n of the form 100 + n, the barcode image 56.
"""
import os

import generate_forms as g
from generate_forms import AMOUNT_CHARS, LEFT, RIGHT, Page, row_y

DOCUMENT = "10T"


# The signature line at its longest: the Basque wording around a 30-character place and a
# 10-character month, "Non " + place + " n, " + year + ".eko  " + month + " aren  " + day + "(e)(a)n".
SIGNATURE_CHARS = 74


def amount(page, casilla, cas, eus, x, y):
    page.box(100 + casilla, cas, eus, x, y, AMOUNT_CHARS, align="D", numero=f"{casilla:02d}")


p1001 = Page("1001", 1, "1", "Certificado de retenciones", "Atxikipenen ziurtagiria",
             "Certificado de retenciones", "Atxikipenen ziurtagiria",
             "Rendimientos del trabajo y de actividades económicas", "Lanaren eta jarduera ekonomikoen etekinak")
p1001.section(1700, 840, "Perceptor", "Hartzailea")
y = row_y(1700, 0)
p1001.box(11, "NIF", "IFZ", LEFT + 120, y, 9)
p1001.box(12, "Apellidos y nombre", "Abizenak eta izena", LEFT + 1300, y, 40)
p1001.box(21, "Referencia", "Erreferentzia", LEFT + 5420, y, 13)
p1001.box(22, "Ejercicio", "Ekitaldia", LEFT + 7100, y, 4)

p1001.section(2640, 1340, "Retenedor", "Atxikitzailea")
y = row_y(2640, 0)
p1001.box(13, "NIF", "IFZ", LEFT + 120, y, 9)
p1001.box(14, "Apellidos y nombre o razón social", "Abizenak eta izena edo sozietatearen izena", LEFT + 1300, y, 40)
y = row_y(2640, 1)
p1001.box(15, "NIF del representante", "Ordezkariaren IFZ", LEFT + 120, y, 9)
p1001.box(16, "Apellidos y nombre del representante", "Ordezkariaren abizenak eta izena", LEFT + 1600, y, 40)
p1001.box(17, "Cargo del representante", "Ordezkariaren kargua", LEFT + 5720, y, 40)

COLS4 = [LEFT + 120, LEFT + 2700, LEFT + 5280, LEFT + 7860]
COLS3 = [LEFT + 120, LEFT + 3500, LEFT + 6880]
p1001.section(4080, 1840, "Rendimientos dinerarios", "Diruzko etekinak")
for fila, b in enumerate((1, 5, 9)):
    y = row_y(4080, fila)
    for k, (cas, eus) in enumerate([("Íntegro", "Osoa"), ("No integrable", "Integratu ezina"),
                                     ("Sujeto a retención", "Atxikipenaren menpe"), ("Retención", "Atxikipena")]):
        amount(p1001, b + k, cas, eus, COLS4[k], y)

p1001.section(6020, 2340, "Retribuciones en especie", "Gauzazko ordainsariak")
for fila, b in enumerate((13, 16, 19, 22)):
    y = row_y(6020, fila)
    for k, (cas, eus) in enumerate([("Valoración", "Balioespena"), ("Ingreso a cuenta repercutido", "Jasanarazia"),
                                     ("Ingreso a cuenta no repercutido", "Jasanarazi gabea")]):
        amount(p1001, b + k, cas, eus, COLS3[k], y)

p1001.section(8460, 2340, "Otras cantidades y atrasos", "Beste zenbateko batzuk eta atzerapenak")
y = row_y(8460, 0)
for k, (casilla, cas, eus) in enumerate([(25, "Seguridad Social", "Gizarte Segurantza"),
                                          (26, "Dietas exentas", "Dieta salbuetsiak"),
                                          (27, "Indemnizaciones exentas", "Kalte-ordain salbuetsiak")]):
    amount(p1001, casilla, cas, eus, COLS3[k], y)
for fila, b in enumerate((28, 31)):
    y = row_y(8460, 1 + fila)
    p1001.box(100 + b, "Ejercicio de devengo", "Sortzapen-ekitaldia", COLS3[0], y, 4, align="D", numero=f"{b}")
    amount(p1001, b + 1, "Atrasos: importe", "Atzerapenak: zenbatekoa", COLS3[1], y)
    amount(p1001, b + 2, "Atrasos: retención", "Atzerapenak: atxikipena", COLS3[2], y)
y = row_y(8460, 3)
amount(p1001, 34, "Resto de rentas exentas", "Gainerako errenta salbuetsiak", COLS3[0], y)
amount(p1001, 35, "Cooperativas", "Kooperatibak", COLS3[1], y)

p1001.section(10900, 1840, "Actividades económicas y premios", "Jarduera ekonomikoak eta sariak")
pares = [(36, "Profesionales", "Lanbide-jarduerak"), (38, "Agrícolas", "Nekazaritza"),
         (40, "Otras actividades", "Beste jarduerak"), (42, "Premios en metálico", "Diruzko sariak"),
         (44, "Premios en especie", "Gauzazko sariak")]
for i, (b, cas, eus) in enumerate(pares):
    fila, col = divmod(i, 2)
    x = COLS4[col * 2]
    y = row_y(10900, fila)
    amount(p1001, b, cas + ": importe", eus + ": zenbatekoa", x, y)
    amount(p1001, b + 1, cas + ": retención", eus + ": atxikipena", COLS4[col * 2 + 1], y)

p1001.section(12840, 3500, "Fecha y firma", "Data eta sinadura")
y = row_y(12840, 0)
p1001.box(29, "Lugar y fecha", "Tokia eta data", LEFT + 120, y, SIGNATURE_CHARS)
p1001.box(30, "Versión del programa", "Programaren bertsioa", LEFT + 7500, y, 20)
# The barcode box holds the widest and the tallest symbols of the certificate's barcode format,
# 17 columns and 54 rows: about 5,210 by 2,390 twips. The signature has the rest of the row.
y = row_y(12840, 1)
p1001.box(56, "Código de barras", "Barra-kodea", LEFT + 120, y, 0, tipo="B", w=5400, h=2600, vital="N")
p1001.signature = (LEFT + 5640, y, RIGHT - 120 - (LEFT + 5640), 2600, "Firma:", "Sinadura:")

PAGES = [p1001]


def main():
    for page in PAGES:
        for lengua in "CE":
            # The heading of the shared layout names its form: this one is 10T.
            texto = g.svg(page, lengua).replace('text-anchor="middle">190</text>', 'text-anchor="middle">10T</text>')
            with open(os.path.join(g.FORMS, page.fichero(lengua)), "w", encoding="utf-8", newline="\n") as f:
                f.write(texto)
    telkar = os.path.join(g.CATALOG, "TELKAR06")
    g.tsv(os.path.join(telkar, "MI_DEFIMP_DOCUMENTOS.tsv"), ["ID_DOCUMENTO", "DES_CAS", "DES_EUS", "MARCAS"],
          [[DOCUMENT, "Modelo 10T", "10T eredua", ""]])
    g.tsv(os.path.join(telkar, "MI_DEFIMP_PAGINAS.tsv"),
          ["ID_DOCUMENTO", "ID_PAGINA", "ORDEN", "MARCAS", "NUM_HOJA", "DES_CAS", "DES_EUS", "FIC_CAS", "FIC_EUS",
           "ORIENTACION", "ANEXO", "ESPECIAL", "VITAL", "TAG"],
          [[DOCUMENT, p.codigo, p.orden, "", p.hoja, p.des_cas, p.des_eus, p.fichero("C"), p.fichero("E"), "V", "",
            "", "S", ""] for p in PAGES])
    rows = []
    for p in PAGES:
        for b in sorted(p.boxes, key=lambda b: (b.py(), b.px())):
            rows.append([DOCUMENT, p.codigo, b.px(), b.py(), b.contador, b.chars, b.tipo, b.align, b.vital, "N", "",
                         "", "", ""])
    g.tsv(os.path.join(telkar, "MI_DEFIMP_CAMPOS.tsv"),
          ["ID_DOCUMENTO", "ID_PAGINA", "PX", "PY", "CONTADORPARTIDA", "NUM", "TIPO", "ALINEACION", "VITAL", "TABLA",
           "TAG", "LST_ID", "LST_VITAL", "LST_TIPO"], rows)
    g.tsv(os.path.join(telkar, "MI_DEFIMP_LISTAS.tsv"),
          ["ID_DOCUMENTO", "ID_PAGINA", "ID_LISTA", "CONTADOR", "NUM_LINEAS", "SALTO", "ORIENTACION",
           "ID_PAGINA_ADICIONAL", "ADI_PX", "ADI_PY", "ADI_NUM_LINEAS", "SUBL_NUMERO", "SUBL_SALTO", "SUBL_TIPO",
           "CAMPO_LIBRE"], [])


if __name__ == "__main__":
    main()
