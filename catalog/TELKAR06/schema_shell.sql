-- The main program loads the form-10T record formats at every start. Until the form-10T
-- catalogue brings its table of them, an empty stand-in of the same columns answers; once
-- that table is there (its schema runs first) this statement does nothing.
CREATE VIEW IF NOT EXISTS MI_FORMATO_ENTRADA AS
SELECT '' AS TIPO_REG, 0 AS ORDEN, '' AS CONTADOR, '' AS NOMBRE, '' AS TIPO_DATO, 0 AS LONGITUD,
       '' AS VAL_DEF, '' AS DEFINE_REG, '' AS DESCRIPCION, '' AS OBLIGATORIO, '' AS OBJETO,
       '' AS PROPIEDAD, '' AS TIPO_VISOR
WHERE 0;
