-- Network database (template): one row per record lock; the key makes a second lock fail.

CREATE TABLE BLOQUEOS (
    OBJETO TEXT(50) COLLATE NOCASE NOT NULL,
    VALOR TEXT(50) COLLATE NOCASE NOT NULL,
    USUARIO TEXT(50) COLLATE NOCASE NOT NULL,
    PRIMARY KEY (OBJETO, VALOR)
);
