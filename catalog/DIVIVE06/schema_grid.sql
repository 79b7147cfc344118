-- Column definitions of the grid lists: one row per column of a list, in dgPosicion order.
-- dgTipoDato: STR/TXT/TX text, NE/NUM/LNG/CUR/ND/NB numbers, IMP/IM amount, PRn percentage
-- with n decimals, FE date, BO flag. dgClave "X" marks a key column; dgAncho in twips, 0 hides
-- the column; dgAlineacion I, D or C, blank by type.
CREATE TABLE DefGListas (
    dgNombre TEXT(30) COLLATE NOCASE NOT NULL,
    dgPosicion SHORT NOT NULL,
    dgOrigenDato TEXT(64) COLLATE NOCASE NOT NULL,
    dgTabla TEXT(64) COLLATE NOCASE NOT NULL,
    dgTipoDato TEXT(3) COLLATE NOCASE NOT NULL,
    dgClave TEXT(1) COLLATE NOCASE,
    dgMaxLong SHORT DEFAULT 0,
    dgAlineacion TEXT(1) COLLATE NOCASE,
    dgTextoCAS TEXT(60) COLLATE NOCASE,
    dgTextoEUS TEXT(60) COLLATE NOCASE,
    dgAncho LONG DEFAULT 0,
    PRIMARY KEY (dgNombre, dgPosicion)
);
