#!/usr/bin/env python3
"""The letters of the documents database, written once: the properties of the three letter
objects, their named SQL connections and their printed pages.

Writes OBJETOS, INTERFACES_BAS and the print definitions (MI_DEFIMP_*) into catalog/RU06/ and
the SVG page backgrounds (one per page and language) into catalog/RU06/_WMF/. Run it after
changing a letter:
    python3 catalog/RU06/tool/generate_documents.py

Each property's CONTADOR is its box number on the printed pages ("K_" + CONTADOR). Units of
the pages are twips; an A4 page is 11906 x 16838; values print in a fixed-pitch font of 96
twips a character.
"""
import html
import os

HERE = os.path.dirname(os.path.abspath(__file__))
RU06 = os.path.dirname(HERE)
WMF = os.path.join(RU06, "_WMF")

PERSON_FIELDS = [  # suffix, type, length, Castilian, Basque
    ("NIF", 9, "NIF", "IFZ"),
    ("NOM", 125, "Apellidos y nombre", "Abizenak eta izena"),
    ("VIA", 100, "Domicilio fiscal", "Egoitza fiskala"),
    ("NUM", 5, "Número", "Zenbakia"),
    ("ESC", 3, "Escalera", "Eskailera"),
    ("PISO", 3, "Piso", "Solairua"),
    ("PTA", 3, "Puerta", "Atea"),
    ("CPO", 5, "Código postal", "Posta-kodea"),
    ("MUN", 50, "Municipio", "Udalerria"),
    ("PRO", 30, "Provincia", "Probintzia"),
    ("TEL", 15, "Teléfono", "Telefonoa"),
    ("EMAIL", 60, "Correo electrónico", "Posta elektronikoa"),
]
# Mandatory for the taxpayer (appellant); a representative's are checked by the rules.
PERSON_MANDATORY = {"NIF", "NOM", "VIA", "CPO", "MUN", "PRO"}


class Prop:
    def __init__(self, campo, tipo, dato, lon, cas, eus, tag="", obligatorio="", val_def=""):
        self.campo, self.tipo, self.dato, self.lon = campo, tipo, dato, lon
        self.cas, self.eus, self.tag, self.obligatorio, self.val_def = cas, eus, tag, obligatorio, val_def


def person(prefix, who_cas, who_eus, screen, mandatory):
    out = []
    for suf, lon, cas, eus in PERSON_FIELDS:
        ob = "S" if mandatory and suf in PERSON_MANDATORY else ""
        out.append(Prop(prefix + suf, "STR", "TEXTO", lon, f"{cas} ({who_cas})", f"{eus} ({who_eus})", screen, ob))
    return out


def header(p, screen):
    return [
        Prop(p + "SECUENCIA", "LNG", "ENTERO", 9, "Número de escrito", "Idazkiaren zenbakia", val_def="0"),
        Prop(p + "ORGANO", "STR", "TEXTO", 60, "Órgano", "Organoa", screen, "S"),
        Prop(p + "CONC_IMP", "STR", "TEXTO", 60, "Concepto impositivo", "Zerga kontzeptua", screen, "S"),
        Prop(p + "EJERCICIO", "LNG", "ENTERO", 4, "Ejercicio", "Ekitaldia", screen, "S", "0"),
        Prop(p + "PERIODO", "STR", "TEXTO", 10, "Período", "Aldia", screen, "S"),
        Prop(p + "PER_DES", "STR", "TEXTO", 50, "Descripción del período", "Aldiaren azalpena"),
    ]


def letter_props(p, cab, personas, taxpayer, with_number):
    props = header(p, cab)
    if with_number:
        props.append(Prop(p + "NUM_REQ", "STR", "TEXTO", 20, "Nº de requerimiento", "Agindeiaren zk.", cab, "S"))
    props += person(p + "CON_", "contribuyente", "zergaduna", personas, True)
    props += person(p + "REP_", "representante", "ordezkaria", personas, False)
    props += [
        Prop(p + "CON_ALEG", "STR", "TEXTO", 65000, "Alegaciones", "Alegazioak"),
        Prop(p + "CON_DOC", "STR", "TEXTO", 65000, "Documentación", "Agiriak"),
        Prop(p + "FIRMA_FEC", "STR", "TEXTO", 40, "Lugar y fecha", "Tokia eta data"),
    ]
    return props


ACTS = [("LIQ_ING_DEV", "Liquidación a ingresar o devolver", "Likidazioa (ordaindu/itzuli)"),
        ("PROV_APRE", "Providencia de apremio", "Premiamendu-probidentzia"),
        ("EMBARGOS", "Embargos", "Enbargoak"),
        ("VALORACION", "Valoración", "Balorazioa"),
        ("COMPENSA", "Compensación", "Konpentsazioa"),
        ("SANCION", "Sanción", "Zigorra"),
        ("OTROS", "Otros", "Besteak")]
GUARANTEES = [("DEPOSITO", "Depósito", "Gordailua"), ("AVAL", "Aval", "Abala"),
              ("FIANZA", "Fianza personal y solidaria", "Fidantza pertsonal eta solidarioa"),
              ("SEGURO", "Seguro de caución", "Kauzio-asegurua")]


def appeal_props():
    p = "RECU_"
    props = header(p, "F_IDENTIFICACION")
    props += [
        Prop(p + "NUM_LIQ", "STR", "TEXTO", 30, "Nº de liquidación/expediente", "Likidazio/espediente zk.",
             "F_IDENTIFICACION", "S"),
        Prop(p + "IMPORTE", "CUR", "IMPORTE", 14, "Importe", "Zenbatekoa", val_def="0"),
    ]
    props += [Prop(p + code, "STR", "TEXTO", 1, cas, eus, "F_IDENTIFICACION", val_def="N") for code, cas, eus in ACTS]
    props += person(p + "REC_", "recurrente", "errekurtsogilea", "F_RECU_PERSONAS", True)
    props += [
        Prop(p + "REC_CODENT", "STR", "TEXTO", 4, "Entidad", "Erakundea", "F_RECU_PERSONAS"),
        Prop(p + "REC_CODSUC", "STR", "TEXTO", 4, "Sucursal", "Sukurtsala", "F_RECU_PERSONAS"),
        Prop(p + "REC_DIGCON", "STR", "TEXTO", 2, "Dígitos de control", "Kontrol-digituak", "F_RECU_PERSONAS"),
        Prop(p + "REC_NUMCTA", "STR", "TEXTO", 10, "Número de cuenta", "Kontu-zenbakia", "F_RECU_PERSONAS"),
    ]
    props += person(p + "REP_", "representante", "ordezkaria", "F_RECU_PERSONAS", False)
    props += [Prop(p + code, "STR", "TEXTO", 1, cas, eus, "F_SOL_SUSPENSION", val_def="N")
              for code, cas, eus in GUARANTEES]
    props += [
        Prop(p + "IMP_GARAN", "CUR", "IMPORTE", 14, "Importe garantizado", "Bermatutako zenbatekoa", val_def="0"),
        Prop(p + "ALEGACION", "STR", "TEXTO", 65000, "Alegaciones", "Alegazioak"),
        Prop(p + "DOC", "STR", "TEXTO", 65000, "Documentación", "Agiriak"),
        Prop(p + "FIRMA_FEC", "STR", "TEXTO", 40, "Lugar y fecha", "Tokia eta data"),
    ]
    return props


# Letter: object, table, connections (name -> property filter), person connections, list object.
class Letter:
    def __init__(self, objeto, tabla, props, prefix, parts, con_per, con_rep, per_prefix, rep_prefix, documento,
                 cas, eus):
        self.objeto, self.tabla, self.props, self.prefix = objeto, tabla, props, prefix
        self.parts, self.con_per, self.con_rep = parts, con_per, con_rep
        self.per_prefix, self.rep_prefix = per_prefix, rep_prefix
        self.documento, self.cas, self.eus = documento, cas, eus

    def prop(self, campo):
        return next(p for p in self.props if p.campo == campo)

    def column(self, campo):
        return campo[len(self.prefix):]


def is_person(campo, prefix):
    return any(campo == prefix + suf for suf, *_ in PERSON_FIELDS)


def part_header(letter):
    names = ["ORGANO", "CONC_IMP", "EJERCICIO", "PERIODO", "PER_DES", "NUM_REQ", "NUM_LIQ", "IMPORTE"] + \
            [a for a, *_ in ACTS]
    return [p.campo for p in letter.props if letter.column(p.campo) in names]


def part_persons(letter):
    return [p.campo for p in letter.props
            if is_person(p.campo, letter.per_prefix) or is_person(p.campo, letter.rep_prefix)
            or letter.column(p.campo) in ("REC_CODENT", "REC_CODSUC", "REC_DIGCON", "REC_NUMCTA")]


REQ = Letter("CONTESTACION", "REQUERIMIENTO", letter_props("CONT_", "F_CAB_REQ", "F_REQ_PERSONAS", True, True),
             "CONT_", None, "PERSONA_CONTRIBUYENTE_REQ", "PERSONA_REPRESENTANTE_REQ", "CONT_CON_", "CONT_REP_",
             "REQ", "Contestación a requerimiento", "Agindeiari erantzuna")
REQ.parts = [("CABECERA_REQUERIMIENTO", part_header(REQ)), ("CONTESTACION_REQUERIMIENTO", part_persons(REQ)),
             ("REQ_ALEGACION", ["CONT_CON_ALEG"]), ("REQ_DOCUMENTACION", ["CONT_CON_DOC"])]
REC = Letter("RECTIFICACION", "RECTIFICACION", letter_props("RECT_", "F_CAB_REC", "F_REC_PERSONAS", True, False),
             "RECT_", None, "PERSONA_CONTRIBUYENTE_REC", "PERSONA_REPRESENTANTE_REC", "RECT_CON_", "RECT_REP_",
             "REC", "Escrito de rectificación", "Zuzentze idazkia")
REC.parts = [("CABECERA_RECTIFICACION", part_header(REC)), ("ESCRITO_RECTIFICACION", part_persons(REC)),
             ("REC_ALEGACION", ["RECT_CON_ALEG"]), ("REC_DOCUMENTACION", ["RECT_CON_DOC"])]
REP = Letter("RECURSO", "RECURSO", appeal_props(), "RECU_", None, "PERSONA_RECURRENTE_RECURSO",
             "PERSONA_REPRESENTANTE_RECURSO", "RECU_REC_", "RECU_REP_", "REP", "Recurso de reposición",
             "Berraztertzeko errekurtsoa")
REP.parts = [("RECURSO_REPOSICION", part_persons(REP)), ("RECURSO_IDENTIFICACION", part_header(REP)),
             ("RECURSO_SOLICITUD", ["RECU_" + g for g, *_ in GUARANTEES] + ["RECU_IMP_GARAN"]),
             ("RECURSO_ALEGACION", ["RECU_ALEGACION"]), ("RECURSO_DOCUMENTACION", ["RECU_DOC"])]
LETTERS = [REQ, REC, REP]

# The stored-letters lists: list object, connection, letter.
LISTS = [("LST_REQ", "LISTA_REQUERIMIENTO", REQ), ("LST_RECT", "LISTA_RECTIFICACION", REC),
         ("LST_RECU", "LISTA_RECURSO", REP)]


def list_props(letter):
    """The eight columns of a list, the seventh being the letter's number."""
    p = letter.prefix
    cols = [("NIF", "STR", "TEXTO", 9, "NIF", "IFZ"),
            ("NOMBRE", "STR", "TEXTO", 125, "Apellidos y nombre", "Abizenak eta izena"),
            ("CONCEPTO", "STR", "TEXTO", 60, "Concepto", "Kontzeptua"),
            ("EJERCICIO", "LNG", "ENTERO", 4, "Ejercicio", "Ekitaldia"),
            ("PERIODO_CAS", "STR", "TEXTO", 50, "Período", "Aldia"),
            ("PERIODO_EUS", "STR", "TEXTO", 50, "Período", "Aldia"),
            ("SECUENCIA", "LNG", "ENTERO", 9, "Número", "Zenbakia"),
            ("ORGANO", "STR", "TEXTO", 60, "Órgano", "Organoa")]
    if letter is REQ:
        cols[6] = ("SECUENCIA", "LNG", "ENTERO", 9, "Número", "Zenbakia")
    return cols


def tsv(path, header_row, rows):
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("\t".join(header_row) + "\n")
        for r in rows:
            f.write("\t".join("" if v is None else str(v) for v in r) + "\n")


def objetos_rows():
    rows = []
    for letter in LETTERS:
        for n, p in enumerate(letter.props, 1):
            rows.append([letter.objeto, n * 10, p.campo, p.tipo, p.dato, p.lon, p.lon, p.lon, "", "", n, 0, "", "",
                         2 if p.tipo == "CUR" else "", "", p.tag, p.obligatorio, "", p.cas, p.eus, p.val_def, ""])
    for objeto, _, letter in LISTS:
        for n, (campo, tipo, dato, lon, cas, eus) in enumerate(list_props(letter), 1):
            rows.append([objeto, n * 10, campo, tipo, dato, lon, lon, lon, "", "", n, 0, "", "", "", "", "", "", "",
                         cas, eus, "0" if tipo == "LNG" else "", ""])
    return rows


def bas_type(p):
    return "NUM" if p.tipo in ("LNG", "CUR") else "TXT"


def interfaces_rows():
    rows = []
    for letter in LETTERS:
        key = letter.prefix + "SECUENCIA"
        for conexion, campos in letter.parts:
            rows.append([conexion, letter.tabla, "SECUENCIA", "S", letter.objeto, key, "NUM"])
            for campo in campos:
                p = letter.prop(campo)
                rows.append([conexion, letter.tabla, letter.column(campo), "", letter.objeto, campo, bas_type(p)])
        # The person rows of PERSONAS, keyed by the person's NIF: taxpayer then representative.
        for conexion, prefix in ((letter.con_per, letter.per_prefix), (letter.con_rep, letter.rep_prefix)):
            for suf, *_ in PERSON_FIELDS:
                column = "NOMBRE" if suf == "NOM" else suf
                rows.append([conexion, "PERSONAS", column, "S" if suf == "NIF" else "", letter.objeto,
                             prefix + suf, "TXT"])
    for objeto, conexion, letter in LISTS:
        p = letter.prefix
        per = letter.per_prefix
        mapping = [("NIF", per + "NIF"), ("NOMBRE", per + "NOM"), ("CONCEPTO", p + "CONC_IMP"),
                   ("EJERCICIO", p + "EJERCICIO"), ("PERIODO_CAS", p + "PER_DES"), ("PERIODO_EUS", p + "PER_DES"),
                   ("SECUENCIA", p + "SECUENCIA"), ("ORGANO", p + "ORGANO")]
        view = "V_" + objeto
        for column, campo in mapping:
            tipo = "NUM" if column in ("EJERCICIO", "SECUENCIA") else "TXT"
            rows.append([conexion, view, column, "S" if column == "SECUENCIA" else "", objeto, column, tipo])
    return rows


def letter_columns(letter):
    cols = []
    for conexion, campos in letter.parts:
        for campo in campos:
            cols.append(letter.prop(campo))
    return cols


def sql_type(p):
    if p.tipo == "LNG":
        return "LONG"
    if p.tipo == "CUR":
        return "CURRENCY"
    return "MEMO" if p.lon > 255 else f"TEXT({p.lon})"


def schema_tables():
    out = []
    for letter in LETTERS:
        lines = ["    SECUENCIA LONG NOT NULL PRIMARY KEY"]
        for p in letter_columns(letter):
            coll = "" if p.tipo in ("LNG", "CUR") else " COLLATE NOCASE"
            lines.append(f"    {letter.column(p.campo)} {sql_type(p)}{coll}")
        out.append(f"CREATE TABLE {letter.tabla} (\n" + ",\n".join(lines) + "\n);\n")
    for objeto, _, letter in LISTS:
        out.append(
            f"CREATE QUERY V_{objeto} AS SELECT L.SECUENCIA AS SECUENCIA, L.{letter.column(letter.per_prefix + 'NIF')} AS NIF, "
            f"L.{letter.column(letter.per_prefix + 'NOM')} AS NOMBRE, L.CONC_IMP AS CONCEPTO, L.EJERCICIO AS EJERCICIO, "
            f"P.TXTCAS AS PERIODO_CAS, P.TXTEUS AS PERIODO_EUS, L.ORGANO AS ORGANO "
            f"FROM {letter.tabla} AS L LEFT JOIN LISTA_PERIODOS AS P ON P.ORDEN = L.PERIODO;\n")
    return "\n".join(out)


# ---- Printed pages ----
PAGE_W, PAGE_H = 11906, 16838
CHAR_W = 96
LEFT, RIGHT = 900, PAGE_W - 900
LINE = 240          # list step
ROW = 520           # from one row of boxes to the next: 100 twips between them
BOX_GAP = 120       # between two boxes of a row
BOX_PAD = 160       # a box's room beside its value
LINE_CHARS = 60     # the least a box holds of a property longer than its row
LABEL_CHAR = 66     # room for a character of a box's caption (105 twips high)
TEXT_CHARS = 96     # width of a text line
MAIN_LINES = 18     # text lines on a letter's own page
ANNEX_LINES = 54    # text lines on an annex sheet
ANNEX_TOP = 1700    # first text line of an annex sheet


def esc(text):
    return html.escape(text, quote=True)


class Page:
    def __init__(self, letter, codigo, orden, hoja, anexo, cas, eus):
        self.letter, self.codigo, self.orden, self.hoja, self.anexo = letter, codigo, orden, hoja, anexo
        self.cas, self.eus = cas, eus
        self.boxes = []       # (contador, x, y, chars, cas, eus)
        self.captions = []    # (x, y, cas, eus, size, bold)
        self.list = None      # (id, contador, x, y, lines, annex page, annex lines, total contador, cas, eus)

    def fichero(self, lengua):
        return f"{self.codigo}{lengua}.SVG"


def counter(letter, campo):
    return letter.props.index(letter.prop(campo)) + 1


def box_width(chars, cas, eus):
    """Room for the value's characters and for the caption in either language."""
    return max(chars * CHAR_W + BOX_PAD, max(len(cas), len(eus)) * LABEL_CHAR + 100)


def person_block(page, letter, prefix, top, cas, eus):
    """A person's boxes, row after row. Each box holds its property whole; the one property of a
    row that is longer than a row (the name, the street) takes the room the others leave."""
    page.captions.append((LEFT, top, cas, eus, 170, True))
    rows = [["NIF", "NOM"], ["VIA", "NUM", "ESC", "PISO", "PTA", "CPO"], ["MUN", "PRO", "TEL"], ["EMAIL"]]
    fields = {suf: (lon, c, e) for suf, lon, c, e in PERSON_FIELDS}
    y = top + 120
    for row in rows:
        chars = {suf: fields[suf][0] for suf in row}
        longest = max(row, key=lambda suf: chars[suf])
        others = sum(box_width(chars[o], *fields[o][1:]) + BOX_GAP for o in row if o != longest)
        chars[longest] = min(chars[longest], (RIGHT - LEFT - others - BOX_PAD) // CHAR_W)
        assert chars[longest] >= min(fields[longest][0], LINE_CHARS), (letter.documento, longest)
        x = LEFT
        for suf in row:
            c, e = fields[suf][1:]
            page.boxes.append((counter(letter, prefix + suf), x, y, chars[suf], c, e))
            x += box_width(chars[suf], c, e) + BOX_GAP
        y += ROW
    return y


def letter_pages(letter):
    d = letter.documento
    p = letter.prefix
    first = Page(letter, d + "01", 1, "1", "N", letter.cas, letter.eus)
    first.captions.append((LEFT, 1000, letter.cas.upper(), letter.eus.upper(), 300, True))
    y = 1400
    first.boxes.append((counter(letter, p + "ORGANO"), LEFT, y, 60, "Órgano", "Organoa"))
    y += 520
    first.boxes.append((counter(letter, p + "CONC_IMP"), LEFT, y, 50, "Concepto impositivo", "Zerga kontzeptua"))
    first.boxes.append((counter(letter, p + "EJERCICIO"), LEFT + 5200, y, 4, "Ejercicio", "Ekitaldia"))
    first.boxes.append((counter(letter, p + "PER_DES"), LEFT + 6200, y, 30, "Período", "Aldia"))
    y += 520
    if letter is REQ:
        first.boxes.append((counter(letter, "CONT_NUM_REQ"), LEFT, y, 20, "Nº de requerimiento", "Agindeiaren zk."))
        y += 520
    if letter is REP:
        first.boxes.append((counter(letter, "RECU_NUM_LIQ"), LEFT, y, 30, "Nº de liquidación/expediente",
                            "Likidazio/espediente zk."))
        first.boxes.append((counter(letter, "RECU_IMPORTE"), LEFT + 3400, y, 16, "Importe", "Zenbatekoa"))
        y += 520
        x = LEFT
        for i, (code, cas, eus) in enumerate(ACTS):
            first.boxes.append((counter(letter, "RECU_" + code), x + (i % 4) * 2550, y + (i // 4) * ROW, 1, cas, eus))
        y += 2 * ROW + 100  # room above the caption of the appellant
    who = ("Recurrente", "Errekurtsogilea") if letter is REP else ("Contribuyente", "Zergaduna")
    y = person_block(first, letter, letter.per_prefix, y + 100, who[0], who[1])
    if letter is REP:
        for i, (suf, chars, c, e) in enumerate([("REC_CODENT", 4, "Entidad", "Erakundea"),
                                                 ("REC_CODSUC", 4, "Sucursal", "Sukurtsala"),
                                                 ("REC_DIGCON", 2, "D.C.", "K.D."),
                                                 ("REC_NUMCTA", 10, "Cuenta", "Kontua")]):
            first.boxes.append((counter(letter, "RECU_" + suf), LEFT + i * 1500, y, chars, c, e))
        y += 520
    y = person_block(first, letter, letter.rep_prefix, y + 100, "Representante", "Ordezkaria")
    aleg = "RECU_ALEGACION" if letter is REP else p + "CON_ALEG"
    docu = "RECU_DOC" if letter is REP else p + "CON_DOC"
    first.list = ("L_ALEG", counter(letter, aleg), LEFT + 80, y + 500, MAIN_LINES, d + "A1", ANNEX_LINES, 901,
                  "Alegaciones", "Alegazioak")
    second = Page(letter, d + "02", 2, "2", "N", letter.cas, letter.eus)
    second.captions.append((LEFT, 1000, letter.cas.upper(), letter.eus.upper(), 300, True))
    y = 1400
    if letter is REP:
        for i, (code, cas, eus) in enumerate(GUARANTEES):
            second.boxes.append((counter(letter, "RECU_" + code), LEFT + (i % 2) * 5000, y + (i // 2) * ROW, 1,
                                 cas, eus))
        y += 2 * ROW
        second.boxes.append((counter(letter, "RECU_IMP_GARAN"), LEFT, y, 16, "Importe garantizado",
                             "Bermatutako zenbatekoa"))
        y += 620
    second.list = ("L_DOC", counter(letter, docu), LEFT + 80, y + 300, MAIN_LINES, d + "A2", ANNEX_LINES, 902,
                   "Documentación", "Agiriak")
    sign_y = y + 300 + MAIN_LINES * LINE + 900
    second.boxes.append((counter(letter, p + "FIRMA_FEC"), LEFT, sign_y, 40, "Lugar y fecha", "Tokia eta data"))
    second.captions.append((LEFT, sign_y + 1400, "Firma:", "Sinadura:", 150, False))
    pages = [first, second]
    for n, (lst, cas, eus) in enumerate([("L_ALEG", "Alegaciones (anexo)", "Alegazioak (eranskina)"),
                                        ("L_DOC", "Documentación (anexo)", "Agiriak (eranskina)")], 1):
        annex = Page(letter, f"{d}A{n}", 2 + n, f"A{n}", "S", cas, eus)
        annex.captions.append((LEFT, 1000, cas.upper(), eus.upper(), 260, True))
        annex.list = (lst, counter(letter, aleg if n == 1 else docu), LEFT + 80, ANNEX_TOP, ANNEX_LINES, "", 0, 0, cas,
                      eus)
        pages.append(annex)
    return pages


def svg(page, lengua):
    out = []
    add = out.append
    add('<?xml version="1.0" encoding="UTF-8"?>')
    add(f'<svg xmlns="http://www.w3.org/2000/svg" width="210mm" height="297mm" viewBox="0 0 {PAGE_W} {PAGE_H}" '
        f'font-family="Liberation Sans, Arial, sans-serif" data-pagina="{page.codigo}" data-idioma="{lengua}">')
    add(f'<rect x="0" y="0" width="{PAGE_W}" height="{PAGE_H}" fill="#ffffff"/>')
    for x, y, cas, eus, size, bold in page.captions:
        weight = ' font-weight="bold"' if bold else ""
        add(f'<text x="{x}" y="{y}" font-size="{size}"{weight}>{esc(cas if lengua == "C" else eus)}</text>')
    for contador, x, y, chars, cas, eus in page.boxes:
        w = box_width(chars, cas, eus)
        assert x + w <= RIGHT, (page.codigo, contador)
        add(f'<g data-contador="{contador}" data-x="{x}" data-y="{y}" data-w="{w}" data-h="420">')
        add(f'<rect x="{x}" y="{y}" width="{w}" height="420" fill="none" stroke="#000" stroke-width="12"/>')
        add(f'<text x="{x + 40}" y="{y + 115}" font-size="105">{esc(cas if lengua == "C" else eus)}</text>')
        add('</g>')
    if page.list:
        lst, contador, x, y, lines, annex, annex_lines, total, cas, eus = page.list
        top = y - 420
        h = lines * LINE + 300
        add(f'<g data-lista="{lst}" data-contador="{contador}" data-x="{LEFT}" data-y="{top}" data-w="{RIGHT - LEFT}" '
            f'data-h="{h}">')
        add(f'<rect x="{LEFT}" y="{top}" width="{RIGHT - LEFT}" height="{h}" fill="none" stroke="#000" '
            f'stroke-width="20"/>')
        add(f'<text x="{LEFT + 40}" y="{top + 150}" font-size="130" font-weight="bold">'
            f'{esc(cas if lengua == "C" else eus)}</text>')
        for i in range(lines):
            ly = y + i * LINE + 40
            add(f'<line x1="{LEFT + 40}" y1="{ly}" x2="{RIGHT - 40}" y2="{ly}" stroke="#ccc" stroke-width="6"/>')
        add('</g>')
        if total:
            ty = top + h + 80
            label = "Hojas anexas" if lengua == "C" else "Orri erantsiak"
            add(f'<g data-contador="{total}" data-x="{RIGHT - 2200}" data-y="{ty}" data-w="2200" data-h="420">')
            add(f'<rect x="{RIGHT - 2200}" y="{ty}" width="2200" height="420" fill="none" stroke="#000" '
                f'stroke-width="12"/>')
            add(f'<text x="{RIGHT - 2160}" y="{ty + 115}" font-size="105">{label}</text>')
            add('</g>')
    add(f'<text x="{LEFT}" y="{PAGE_H - 400}" font-size="110" fill="#555">'
        f'{esc(page.cas if lengua == "C" else page.eus)} - {page.codigo}</text>')
    add('</svg>')
    return "\n".join(out) + "\n"


def field_rows(page):
    rows = []
    for contador, x, y, chars, *_ in page.boxes:
        rows.append([page.letter.documento, page.codigo, x + 80, y + 420 - 50 - 171, contador, chars, "T", "I", "N",
                     "N", "", "", "", ""])
    # An annex page prints the list of the page it continues: it defines none of its own.
    if page.list and page.anexo == "N":
        lst, contador, x, y, lines, annex, annex_lines, total, *_ = page.list
        rows.append([page.letter.documento, page.codigo, x, y - 171, contador, TEXT_CHARS, "T", "I", "N", "N", "",
                     lst, "", "DETALLE"])
        if total:
            top = y - 420
            ty = top + lines * LINE + 300 + 80
            rows.append([page.letter.documento, page.codigo, RIGHT - 900, ty + 420 - 50 - 171, total, 3, "T", "D",
                         "N", "N", "", lst, "", "TOTAL"])
    return rows


def list_rows(page):
    if not page.list or page.anexo != "N":
        return []
    lst, contador, x, y, lines, annex, annex_lines, *_ = page.list
    return [[page.letter.documento, page.codigo, lst, 0, lines, LINE, "F", annex, x, ANNEX_TOP - 171, annex_lines,
             0, 0, "SIMPLE", ""]]


# ---- Screens: captions (DEFINICIONES_PAN) and bindings (INTERFACES_PAN) ----
FORMATS = [  # FORMATO, generic, thousands, sign, zeros shown, upper case, any character, letters, digits, spaces, others
    ("TEXTO", "TEXTO", "", "", "", "", "S", "", "", "", ""),
    ("TEXTO_MAYUSCULAS", "TEXTO", "", "", "", "S", "S", "", "", "", ""),
    ("NIF", "TEXTO", "", "", "", "S", "N", "S", "S", "", ""),
    ("DIGITOS", "TEXTO", "", "", "", "", "N", "", "S", "", ""),
    ("TELEFONO", "TEXTO", "", "", "", "", "N", "", "S", "", ""),
    ("CORREO", "TEXTO", "", "", "", "", "S", "", "", "", ""),
    ("IMPORTE", "IMPORTE", "S", "N", "N", "", "", "", "", "", ""),
]


def formats_rows():
    return [[f, g, miles, signo, "", "", "", "", may, cero, "S" if g == "IMPORTE" else "", cualquier, alfa, dig,
             esp, otros, ""] for f, g, miles, signo, cero, may, cualquier, alfa, dig, esp, otros in FORMATS]


BUTTONS = [("cmd", 0, "&Aceptar", "&Onartu"), ("cmd", 1, "&Cancelar", "&Ezeztatu")]


def main_window(letter, sections, exit_index):
    rows = [("F", -1, letter.cas, letter.eus, "FORM")]
    for i, (cas, eus) in enumerate(sections):
        rows.append(("lbl", i, cas, eus, "LABEL"))
    rows.append(("cmd", exit_index, "&Salir", "&Irten", "BOTON"))
    return rows


PERSON_CONTROLS = {  # suffix: (taxpayer txt, representative txt)
    "NIF": (4, 14), "NOM": (5, 15), "VIA": (6, 16), "NUM": (7, 17), "ESC": (24, 26), "PISO": (8, 18),
    "PTA": (25, 27), "CPO": (9, 19), "MUN": (10, 20), "PRO": (11, 21), "TEL": (12, 22), "EMAIL": (13, 23)}
PERSON_LABELS = {"NIF": ("NIF", "IFZ"), "NOM": ("Apellidos y nombre", "Abizenak eta izena"),
                 "VIA": ("Domicilio fiscal", "Egoitza fiskala"), "NUM": ("Nº", "Zk."),
                 "ESC": ("Esc.", "Esk."), "PISO": ("Piso", "Solairua"), "PTA": ("Pta.", "Atea"),
                 "CPO": ("C.P.", "P.K."), "MUN": ("Municipio", "Udalerria"),
                 "PRO": ("Provincia", "Probintzia"), "TEL": ("Teléfono", "Telefonoa"), "EMAIL": ("e-mail", "e-posta")}
PERSON_FORMATS = {"NIF": "NIF", "NUM": "TEXTO_MAYUSCULAS", "CPO": "DIGITOS", "TEL": "TELEFONO", "EMAIL": "CORREO"}
# Labels of the persons screen: taxpayer lbl(0..11), representative lbl(21..32), bank lbl(20).
PERSON_ORDER = ["NIF", "NOM", "VIA", "NUM", "ESC", "PISO", "PTA", "CPO", "MUN", "PRO", "TEL", "EMAIL"]


def persons_screen(letter, screen, who):
    d = [("F", -1, letter.cas, letter.eus, "FORM"), ("fra", 1, who[0], who[1], "FRAME"),
         ("fra", 2, "Representante", "Ordezkaria", "FRAME")]
    i_ = []
    for n, suf in enumerate(PERSON_ORDER):
        cas, eus = PERSON_LABELS[suf]
        d.append(("lbl", n, cas, eus, "LABEL"))
        d.append(("lbl", 21 + n, cas, eus, "LABEL"))
        fmt = PERSON_FORMATS.get(suf, "TEXTO_MAYUSCULAS")
        i_.append((letter.objeto, letter.per_prefix + suf, "txt", PERSON_CONTROLS[suf][0], "CUSTOM_TEXTBOX", fmt))
        i_.append((letter.objeto, letter.rep_prefix + suf, "txt", PERSON_CONTROLS[suf][1], "CUSTOM_TEXTBOX", fmt))
    d.append(("lbl", 20, "Datos bancarios", "Banku-datuak", "LABEL"))
    if letter is REP:
        for n, suf in enumerate(["REC_CODENT", "REC_CODSUC", "REC_DIGCON", "REC_NUMCTA"]):
            i_.append((letter.objeto, "RECU_" + suf, "txt", n, "CUSTOM_TEXTBOX", "DIGITOS"))
    d += [(c, n, cas, eus, "BOTON") for c, n, cas, eus in BUTTONS]
    return d, i_


def header_screen(letter, screen, cas, eus, with_number):
    p = letter.prefix
    d = [("F", -1, cas, eus, "FORM"), ("lblCab", 0, "Órgano", "Organoa", "LABEL"),
         ("lblCab", 1, "Concepto impositivo", "Zerga kontzeptua", "LABEL")]
    if with_number:
        d += [("lblCab", 2, "Nº requerimiento", "Agindeiaren zk.", "LABEL"),
              ("lblCab", 3, "Ejercicio", "Ekitaldia", "LABEL"), ("lblCab", 4, "Período", "Aldia", "LABEL")]
    else:
        d += [("lblCab", 2, "Ejercicio", "Ekitaldia", "LABEL"), ("lblCab", 3, "Período", "Aldia", "LABEL")]
    d += [(c, n, cas_, eus_, "BOTON") for c, n, cas_, eus_ in BUTTONS]
    i_ = [(letter.objeto, p + "ORGANO", "txt", 0, "CUSTOM_TEXTBOX", "TEXTO")]
    if with_number:
        i_.append((letter.objeto, p + "NUM_REQ", "txt", 2, "CUSTOM_TEXTBOX", "TEXTO_MAYUSCULAS"))
    return d, i_


def identification_screen():
    d = [("F", -1, "Identificación del acto recurrido", "Errekurritutako egintzaren identifikazioa", "FORM"),
         ("lbl", 0, "Quien suscribe, cuyos datos se han consignado, y de acuerdo con lo dispuesto en los artículos "
                    "156 y siguientes de la Norma Foral General Tributaria, mediante el presente escrito INTERPONE "
                    "Recurso de Reposición contra el siguiente acto administrativo:",
          "Sinatzen duenak, Zergen Foru Arau Orokorraren 156. artikuluan eta hurrengoetan xedatutakoaren "
          "arabera, BERRAZTERTZEKO ERREKURTSOA AURKEZTEN DU administrazio-egintza honen aurka:", "LABEL"),
         ("lbl", 1, "Descripción:", "Azalpena:", "LABEL"),
         ("lbl", 2, "Órgano ante el que se presenta el acto:", "Egintza aurkezten zaion organoa:", "LABEL"),
         ("lbl", 3, "Nº de liquidación/expediente:", "Likidazio/espediente zk.:", "LABEL"),
         ("lbl", 4, "Concepto impositivo:", "Zerga kontzeptua:", "LABEL"),
         ("lbl", 5, "Ejercicio", "Ekitaldia", "LABEL"), ("lbl", 6, "Importe:", "Zenbatekoa:", "LABEL"),
         ("lbl", 7, "Período", "Aldia", "LABEL")]
    i_ = [("RECURSO", "RECU_ORGANO", "txt", 0, "CUSTOM_TEXTBOX", "TEXTO"),
          ("RECURSO", "RECU_NUM_LIQ", "txt", 1, "CUSTOM_TEXTBOX", "TEXTO_MAYUSCULAS"),
          ("RECURSO", "RECU_IMPORTE", "txt", 4, "CUSTOM_TEXTBOX", "IMPORTE")]
    for n, (code, cas, eus) in enumerate(ACTS):
        d.append(("chk", n, cas, eus, "CHECK"))
        i_.append(("RECURSO", "RECU_" + code, "chk", n, "CHECK", ""))
    d += [(c, n, cas, eus, "BOTON") for c, n, cas, eus in BUTTONS]
    return d, i_


def suspension_screen():
    d = [("F", -1, "Solicitud de suspensión", "Etendura-eskaera", "FORM"),
         ("lbl", 0, "En el supuesto de solicitar la SUSPENSIÓN DE LA EJECUCIÓN del acto administrativo que se "
                    "impugna, cumplimente la siguiente información correspondiente a la GARANTÍA que se aporta:",
          "Aurkaratzen den administrazio-egintzaren BETEARAZPENA ETETEA eskatzen baduzu, bete ematen den "
          "BERMEARI buruzko informazio hau:", "LABEL"),
         ("lbl", 1, "NOTA: No olvide adjuntar el justificante de la garantía constituida.",
          "OHARRA: Ez ahaztu eratutako bermearen egiaztagiria eranstea.", "LABEL"),
         ("lbl", 2, "Importe garantizado:", "Bermatutako zenbatekoa:", "LABEL"),
         ("lbl", 3, "NO será necesario aportar garantía para suspender el procedimiento en los supuestos "
                    "detallados en el Decreto Foral por el que se regula el recurso de reposición previo al "
                    "económico-administrativo",
          "EZ da bermerik eman beharko prozedura eteteko, ekonomia-administrazioko erreklamazioaren aurreko "
          "berraztertzeko errekurtsoa arautzen duen Foru Dekretuan zehaztutako kasuetan", "LABEL"),
         ("chk", 0, "Depósito en dinero efectivo o valores públicos en la Tesorería Foral.",
          "Diruzko edo balore publikoetako gordailua Foru Diruzaintzan.", "CHECK"),
         ("chk", 1, "Aval o fianza solidaria de una entidad de crédito o Sociedad de Garantía Recíproca.",
          "Kreditu-erakunde edo Elkarrekiko Berme Sozietate baten abal edo fidantza solidarioa.", "CHECK"),
         ("chk", 2, "Fianza personal y solidaria.", "Fidantza pertsonal eta solidarioa.", "CHECK"),
         ("chk", 3, "Seguro de caución.", "Kauzio-asegurua.", "CHECK")]
    d += [(c, n, cas, eus, "BOTON") for c, n, cas, eus in BUTTONS]
    i_ = [("RECURSO", "RECU_" + code, "chk", n, "CHECK", "") for n, (code, *_) in enumerate(GUARANTEES)]
    i_.append(("RECURSO", "RECU_IMP_GARAN", "txt", 0, "CUSTOM_TEXTBOX", "IMPORTE"))
    return d, i_


def list_screen():
    d = [("F", -1, "Escritos registrados", "Erregistratutako idazkiak", "FORM"),
         ("cmd", 0, "&Imprimir listado", "In&primatu", "BOTON"),
         ("cmd", 1, "&Ordenar por NIF", "&Ordenatu IFZz", "BOTON"),
         ("cmd", 2, "&Modificar", "&Aldatu", "BOTON"), ("cmd", 3, "&Salir", "&Irten", "BOTON")]
    i_ = []
    return d, i_


def screens():
    out = {}
    out["F_REQUER"] = (main_window(REQ, [("Datos del requerimiento", "Agindeiaren datuak"),
                                         ("Contribuyente y representante", "Zergaduna eta ordezkaria"),
                                         ("Alegaciones", "Alegazioak"), ("Documentación", "Agiriak")], 5), [])
    out["F_RECTIF"] = (main_window(REC, [("Datos de la rectificación", "Zuzenketaren datuak"),
                                         ("Contribuyente y representante", "Zergaduna eta ordezkaria"),
                                         ("Alegaciones", "Alegazioak"), ("Documentación", "Agiriak")], 5), [])
    out["F_RECURSO"] = (main_window(REP, [("Recurrente y representante", "Errekurtsogilea eta ordezkaria"),
                                          ("Identificación del acto recurrido", "Egintzaren identifikazioa"),
                                          ("Alegaciones", "Alegazioak"), ("Documentación", "Agiriak"),
                                          ("Solicitud de suspensión", "Etendura-eskaera")], 6), [])
    out["F_CAB_REQ"] = header_screen(REQ, "F_CAB_REQ", "Datos del requerimiento", "Agindeiaren datuak", True)
    out["F_CAB_REC"] = header_screen(REC, "F_CAB_REC", "Datos de la rectificación", "Zuzenketaren datuak", False)
    out["F_IDENTIFICACION"] = identification_screen()
    out["F_REQ_PERSONAS"] = persons_screen(REQ, "F_REQ_PERSONAS", ("Contribuyente", "Zergaduna"))
    out["F_REC_PERSONAS"] = persons_screen(REC, "F_REC_PERSONAS", ("Contribuyente", "Zergaduna"))
    out["F_RECU_PERSONAS"] = persons_screen(REP, "F_RECU_PERSONAS", ("Recurrente", "Errekurtsogilea"))
    out["F_SOL_SUSPENSION"] = suspension_screen()
    out["F_LISTA"] = list_screen()
    return out


def list_interfaces():
    rows = []
    for objeto, _, letter in LISTS:
        for n, (campo, tipo, *_) in enumerate(list_props(letter), 1):
            rows.append([objeto, objeto, campo, "col", n, "CUSTOM_TEXTBOX", ""])
    return rows


def main():
    os.makedirs(WMF, exist_ok=True)
    tsv(os.path.join(RU06, "OBJETOS.tsv"),
        ["OBJETO", "ORDEN", "CAMPO", "TIPO", "TIPO_DATO", "NUM", "LON_EXT", "LON_SAL", "TIPO_EXT", "TIPO_SAL",
         "CONTADOR", "CONTADOR_ALTERNATIVO", "PARTIDA", "SUBPARTIDA", "DECIMALES", "MODALIDAD", "TAG",
         "OBLIGATORIO", "ADMITE_NEG", "DES_CAS", "DES_EUS", "VAL_DEF", "VAR_XML"], objetos_rows())
    tsv(os.path.join(RU06, "INTERFACES_BAS.tsv"),
        ["CONEXION", "TABLA", "CAMPO", "CLAVE", "OBJETO", "PROPIEDAD", "TIPO_BAS"], interfaces_rows())
    with open(os.path.join(RU06, "schema_letters.sql"), "w", encoding="utf-8", newline="\n") as f:
        f.write("-- The letters' own tables and the views of the stored-letters lists (written by\n"
                "-- tool/generate_documents.py from the letters' properties).\n\n" + schema_tables())
    pages = [pg for letter in LETTERS for pg in letter_pages(letter)]
    for pg in pages:
        for lengua in "CE":
            with open(os.path.join(WMF, pg.fichero(lengua)), "w", encoding="utf-8", newline="\n") as f:
                f.write(svg(pg, lengua))
    tsv(os.path.join(RU06, "MI_DEFIMP_DOCUMENTOS.tsv"), ["ID_DOCUMENTO", "DES_CAS", "DES_EUS", "MARCAS"],
        [[l.documento, l.cas, l.eus, ""] for l in LETTERS])
    tsv(os.path.join(RU06, "MI_DEFIMP_PAGINAS.tsv"),
        ["ID_DOCUMENTO", "ID_PAGINA", "ORDEN", "MARCAS", "NUM_HOJA", "DES_CAS", "DES_EUS", "FIC_CAS", "FIC_EUS",
         "ORIENTACION", "ANEXO", "ESPECIAL", "VITAL", "TAG"],
        [[pg.letter.documento, pg.codigo, pg.orden, "", pg.hoja, pg.cas, pg.eus, pg.fichero("C"), pg.fichero("E"),
          "V", pg.anexo, "", "S" if pg.anexo == "N" else "N", ""] for pg in pages])
    tsv(os.path.join(RU06, "MI_DEFIMP_CAMPOS.tsv"),
        ["ID_DOCUMENTO", "ID_PAGINA", "PX", "PY", "CONTADORPARTIDA", "NUM", "TIPO", "ALINEACION", "VITAL", "TABLA",
         "TAG", "LST_ID", "LST_VITAL", "LST_TIPO"], [r for pg in pages for r in field_rows(pg)])
    defs, inter = [], []
    for screen, (d, i_) in screens().items():
        defs += [[screen, c, n, cas, eus, t] for c, n, cas, eus, t in d]
        inter += [[screen, o, prop, c, n, t, f] for o, prop, c, n, t, f in i_]
    inter += list_interfaces()
    tsv(os.path.join(RU06, "DEFINICIONES_PAN.tsv"), ["PANTALLA", "CONTROL", "INDICE", "DES_CAS", "DES_EUS",
                                                     "TIPOCONTROL"], defs)
    tsv(os.path.join(RU06, "INTERFACES_PAN.tsv"), ["PANTALLA", "OBJETO", "PROPIEDAD", "CONTROL", "INDICE",
                                                   "TIPOCONTROL", "FORMATO"], inter)
    tsv(os.path.join(RU06, "INTERFACES_PAN_FORMATOS.tsv"),
        ["FORMATO", "FORMATO_GENERICO", "SEPARADORES_MILES", "SIGNO", "LONGITUD", "DECIMALES", "CEROS_IZQUIERDA",
         "CEROS_DERECHA", "MAYUSCULAS", "MOSTRAR_CERO", "PUNTO_COMA", "CUALQUIER_CARACTER", "ALFABETICOS",
         "DIGITOS", "ESPACIOS", "OTROS_CARACTERES", "PROHIBIDOS"], formats_rows())
    tsv(os.path.join(RU06, "MI_DEFIMP_LISTAS.tsv"),
        ["ID_DOCUMENTO", "ID_PAGINA", "ID_LISTA", "CONTADOR", "NUM_LINEAS", "SALTO", "ORIENTACION",
         "ID_PAGINA_ADICIONAL", "ADI_PX", "ADI_PY", "ADI_NUM_LINEAS", "SUBL_NUMERO", "SUBL_SALTO", "SUBL_TIPO",
         "CAMPO_LIBRE"], [r for pg in pages for r in list_rows(pg)])


if __name__ == "__main__":
    main()
