-- Documents database (template): the letters' catalogues, their persons and periods. The
-- letters' own tables are in schema_letters.sql.

-- Persons named in any letter (taxpayers, appellants, representatives).
CREATE TABLE PERSONAS (
    NIF TEXT(9) COLLATE NOCASE NOT NULL PRIMARY KEY,
    NOMBRE TEXT(125) COLLATE NOCASE,
    VIA TEXT(100) COLLATE NOCASE,
    NUM TEXT(5) COLLATE NOCASE,
    ESC TEXT(3) COLLATE NOCASE,
    PISO TEXT(3) COLLATE NOCASE,
    PTA TEXT(3) COLLATE NOCASE,
    CPO TEXT(5) COLLATE NOCASE,
    MUN TEXT(50) COLLATE NOCASE,
    PRO TEXT(30) COLLATE NOCASE,
    TEL TEXT(15) COLLATE NOCASE,
    EMAIL TEXT(60) COLLATE NOCASE
);

-- Periods offered in the headers: ORDEN is the key a letter stores; VALOR "0" is the year,
-- a leading digit a quarter, any other text a month.
CREATE TABLE LISTA_PERIODOS (
    ORDEN LONG NOT NULL PRIMARY KEY,
    VALOR TEXT(10) COLLATE NOCASE,
    TXTCAS TEXT(50) COLLATE NOCASE,
    TXTEUS TEXT(50) COLLATE NOCASE
);

-- Years of each form and the kinds of period ("A" annual, "T" quarters, "M" months) of each.
CREATE TABLE MOD_EJ_PER (
    MODELO TEXT(10) COLLATE NOCASE NOT NULL,
    EJERCICIO LONG NOT NULL,
    TIPO_PER TEXT(1) COLLATE NOCASE NOT NULL,
    PRIMARY KEY (MODELO, EJERCICIO, TIPO_PER)
);
