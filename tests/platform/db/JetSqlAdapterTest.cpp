/*
 * Feeds Jet SQL text to translateJet, splitParameters and the quoting helpers and compares what
 * comes back; no database is opened. A table of rows drives the first test, with a new JetContext
 * for each row. The later tests look closer at single parts: the statement's target, stored
 * queries put into FROM, refused input, the PARAMETERS clause and quoting. The stored query comes
 * from a callback in the context that itself calls translateJet, so the parameter numbers of two
 * translations have to be joined.
 */
#include <gtest/gtest.h>

#include "DbFixture.h"
#include "platform/db/JetSqlAdapter.h"
#include "support/ErrorOf.h"

namespace {

using db::translateJet;

// The trailing lists default to empty, so a short row such as the first DELETE also asserts that
// no file is attached and no parameter is bound.
struct Form {
    const char* jet;
    const char* sqlite;
    // Paths taken out of IN clauses, whose table then gets the prefix jet_in1. They are expected
    // unquoted: '/w/O''Brien.MDB' in the statement is /w/O'Brien.MDB here.
    std::vector<std::string> files = {};
    // Input, not expectation: names the caller declares as parameters without a PARAMETERS clause.
    // With P1 declared, a bare P1 becomes ?1, while T.P1 and the [P1] within a string literal
    // stay.
    std::vector<std::string> parameterNames = {};
    // Entry n-1 is the name behind ?n. A name used again keeps its number whatever its case:
    // [OBJ], [val], [Obj] give ?1, ?2, ?1 and the list OBJ, VAL, spelled as declared.
    std::vector<std::string> bound = {};
};

// Every Jet form the program writes, and what SQLite is given for it.
const Form forms[] = {
    {"DELETE * FROM [PRESENTADOR]", "DELETE FROM [PRESENTADOR]"},
    {"DELETE [T].* FROM [T] WHERE [A]=1", "DELETE FROM [T] WHERE [A]=1"},
    {"DELETE * FROM [PRESENTADOR]  IN '/w/RERARI06.MDB'", "DELETE FROM jet_in1.[PRESENTADOR]  ", {"/w/RERARI06.MDB"}},
    {"INSERT INTO [PERSONAS]  IN '/w/RERARI06.MDB' SELECT * FROM [PERSONAS]",
     "INSERT INTO jet_in1.[PERSONAS]   SELECT * FROM [PERSONAS]", {"/w/RERARI06.MDB"}},
    {"INSERT INTO [PERCEPTOR]  IN '/w/O''Brien.MDB' SELECT NIF_RET, 'N' AS MARCAGASTOS  FROM [PERCEPTOR]",
     "INSERT INTO jet_in1.[PERCEPTOR]   SELECT NIF_RET, 'N' AS MARCAGASTOS  FROM [PERCEPTOR]", {"/w/O'Brien.MDB"}},
    {"UPDATE [RETENEDOR]  IN '/w/R.MDB' SET EJERCICIO = 2006, FECHA = NULL,HORA = NULL, DESTINO = '-'",
     "UPDATE jet_in1.[RETENEDOR]   SET EJERCICIO = 2006, FECHA = NULL,HORA = NULL, DESTINO = '-'", {"/w/R.MDB"}},
    {"SELECT TOP 1 * FROM CONSULTA_PER_CAS", "SELECT * FROM CONSULTA_PER_CAS LIMIT 1"},
    {"SELECT TOP 1 NIF, NOMBRE FROM CONSULTA_PER_CAS", "SELECT NIF, NOMBRE FROM CONSULTA_PER_CAS LIMIT 1"},
    {"SELECT DISTINCT TOP 5 [A] FROM [T] ORDER BY [A];", "SELECT DISTINCT [A] FROM [T] ORDER BY [A] LIMIT 5;"},
    {"SELECT * FROM T WHERE X IN (SELECT TOP 1 Y FROM U)", "SELECT * FROM T WHERE X IN (SELECT Y FROM U LIMIT 1)"},
    {"SELECT DISTINCTROW A FROM T", "SELECT DISTINCT A FROM T"},
    {"SELECT * FROM T WHERE F = #05/03/2006#", "SELECT * FROM T WHERE F = '2006-03-05'"},
    {"SELECT * FROM T WHERE F < #2006-03-05 10:30:00#", "SELECT * FROM T WHERE F < '2006-03-05 10:30:00'"},
    {"SELECT [NIF] & ' ' & [NOMBRE] FROM T", "SELECT [NIF] || ' ' || [NOMBRE] FROM T"},
    {"SELECT * FROM T WHERE N = \"O'NEILL\"", "SELECT * FROM T WHERE N = 'O''NEILL'"},
    {"SELECT [NIF], [NOMBRE] FROM [CONSULTA_PER_CAS] WHERE [NOMBRE] LIKE '*GARCIA*' AND [PERCEPCION] >= 1000.50 "
     "ORDER BY NOMBRE ASC",
     "SELECT [NIF], [NOMBRE] FROM [CONSULTA_PER_CAS] WHERE [NOMBRE] LIKE '*GARCIA*' AND [PERCEPCION] >= 1000.50 "
     "ORDER BY NOMBRE ASC"},
    {"SELECT * FROM Q WHERE [F] >= CDATE('01/02/2006') AND Val(C) > 3 AND IIf(B, True, False)",
     "SELECT * FROM Q WHERE [F] >= CDATE('01/02/2006') AND Val(C) > 3 AND IIf(B, True, False)"},
    {"SELECT DISTINCT [CODIGO],[TXT_CAS] FROM [LISTA_MESES]  ORDER BY [CODIGO]",
     "SELECT DISTINCT [CODIGO],[TXT_CAS] FROM [LISTA_MESES]  ORDER BY [CODIGO]"},
    {"PARAMETERS P1 Text ( 255 ); SELECT * FROM T WHERE NIF_RET = [P1]", "SELECT * FROM T WHERE NIF_RET = ?1", {}, {},
     {"P1"}},
    {"PARAMETERS [Desde] DateTime, Hasta DateTime;SELECT * FROM T WHERE F BETWEEN [Desde] AND Hasta",
     "SELECT * FROM T WHERE F BETWEEN ?1 AND ?2", {}, {}, {"Desde", "Hasta"}},
    {"SELECT USUARIO FROM BLOQUEOS WHERE OBJETO = [OBJ] AND VALOR = [val] AND USUARIO <> [Obj]",
     "SELECT USUARIO FROM BLOQUEOS WHERE OBJETO = ?1 AND VALOR = ?2 AND USUARIO <> ?1", {}, {"OBJ", "VAL"},
     {"OBJ", "VAL"}},
    {"SELECT '[P1] #1/1/2006# & \"x\"', T.P1, P1 AS X FROM T", "SELECT '[P1] #1/1/2006# & \"x\"', T.P1, ?1 AS X FROM T",
     {}, {"P1"}, {"P1"}},
    {"CREATE TABLE MARCAS_IMPORTACION (IDENTIFICADOR TEXT(50))",
     "CREATE TABLE MARCAS_IMPORTACION (IDENTIFICADOR TEXT(50) COLLATE NOCASE)"},
    {"CREATE TABLE T ([A B] MEMO NOT NULL, C TEXT (9) COLLATE BINARY, D LONG)",
     "CREATE TABLE T ([A B] MEMO COLLATE NOCASE NOT NULL, C TEXT(9) COLLATE BINARY, D LONG)"},
    {"ALTER TABLE T ADD COLUMN E TEXT", "ALTER TABLE T ADD COLUMN E TEXT COLLATE NOCASE"},
    {"UPDATE T SET A = A --5 WHERE B = 1", "UPDATE T SET A = A - -5 WHERE B = 1"},
};

TEST(JetSqlAdapter, TranslatesEveryJetFormTheProgramWrites) {
    for (const auto& form : forms) {
        db::JetContext context;
        context.parameterNames = form.parameterNames;
        const auto out = translateJet(form.jet, context);
        // Exact to the blank: taking out an IN clause leaves the spaces around it, hence the runs
        // of blanks in some expected texts.
        EXPECT_EQ(out.sql, form.sqlite) << form.jet;
        EXPECT_EQ(out.attachedFiles, form.files) << form.jet;
        EXPECT_EQ(out.parameters, form.bound) << form.jet;
    }
}

TEST(JetSqlAdapter, NamesTheTableAnActionStatementWrites) {
    using Kind = db::StatementTarget::Kind;
    // The table is reported as written, brackets included.
    EXPECT_EQ(translateJet("INSERT INTO [PERSONAS] (NIF) VALUES ('1')").target.table, "[PERSONAS]");
    EXPECT_EQ(translateJet("INSERT INTO [PERSONAS] (NIF) VALUES ('1')").target.kind, Kind::Insert);
    EXPECT_EQ(translateJet("UPDATE T SET A = 1").target.table, "T");
    EXPECT_EQ(translateJet("DELETE * FROM [B] IN '/x.MDB'").target.kind, Kind::Delete);
    // The target leaves out the attached schema: the translated SQL deletes from jet_in1.[B], the
    // target says [B].
    EXPECT_EQ(translateJet("DELETE * FROM [B] IN '/x.MDB'").target.table, "[B]");
    EXPECT_EQ(translateJet("SELECT 1").target.kind, Kind::Select);
    // A schema statement whose body writes rows is no action statement.
    const auto trigger = translateJet("CREATE TRIGGER N AFTER INSERT ON P BEGIN INSERT INTO D VALUES (new.NIF); END");
    EXPECT_EQ(trigger.target.kind, Kind::Other);
    EXPECT_EQ(trigger.target.table, "");
    EXPECT_EQ(translateJet("DROP TRIGGER N").target.kind, Kind::Other);
}

TEST(JetSqlAdapter, PutsAParameterisedStoredQueryInPlaceOfItsNameInFrom) {
    db::JetContext context;
    context.parameterNames = {"X"};
    // Gets a name found in FROM with its brackets off, since [Q] further down must match "Q" too.
    // For nullopt the name stays as it is, as [U] does.
    context.storedQuery = [](std::string_view name) -> std::optional<db::SqliteSql> {
        // The inner translation numbers its own parameters: P is ?1 and X is ?2.
        if (name == "Q") return translateJet("SELECT * FROM T WHERE A = [P] OR C = [X]", {{"P", "X"}, {}});
        return std::nullopt;
    };
    const auto out = translateJet("SELECT Q.A FROM Q, [U] WHERE B = [X]", context);
    // The outer [X] must reuse the stored query's ?2; numbered afresh as ?1 it would take the
    // value of P. AS [Q] keeps Q.A resolvable once the name has become a subquery.
    EXPECT_EQ(out.sql, "SELECT Q.A FROM (SELECT * FROM T WHERE A = ?1 OR C = ?2) AS [Q], [U] WHERE B = ?2");
    EXPECT_EQ(out.parameters, (std::vector<std::string>{"P", "X"}));
    // An alias already in the statement is kept and no AS [Q] is added, as L.A refers to L.
    EXPECT_EQ(translateJet("SELECT L.A FROM [Q] L", context).sql,
              "SELECT L.A FROM (SELECT * FROM T WHERE A = ?1 OR C = ?2) L");
}

TEST(JetSqlAdapter, RefusesMalformedJetWithTheSyntaxError) {
    // In order: a TOP count that is no number, TOP with PERCENT, an unclosed and a surplus
    // parenthesis, an unclosed string, a day February lacks, an unclosed bracket, and a PARAMETERS
    // clause with no semicolon to end it.
    for (const char* bad : {"SELECT TOP X * FROM T", "SELECT TOP 10 PERCENT * FROM T", "SELECT (A FROM T",
                            "SELECT A) FROM T", "SELECT 'open FROM T", "SELECT * FROM T WHERE F = #31/02/2006#",
                            "SELECT [A FROM T", "PARAMETERS A Text SELECT 1"}) {
        EXPECT_EQ(dbtest::errorOf([&] { translateJet(bad); }), db::jet::SyntaxError) << bad;
    }
}

TEST(JetSqlAdapter, SplitsTheParametersClause) {
    auto [names, body] = db::splitParameters("PARAMETERS [P1] Text(255), P2 Long; SELECT 1");
    // Only the names come back, in the order declared, without brackets, type or size.
    EXPECT_EQ(names, (std::vector<std::string>{"P1", "P2"}));
    EXPECT_EQ(body, "SELECT 1");
    EXPECT_TRUE(db::splitParameters("SELECT 1").first.empty());
    // Runs of minus signs and comments in the clause once put the body's start off, up to
    // beyond the text's end.
    EXPECT_EQ(db::splitParameters("PARAMETERS P---1 Long; SELECT 2").second, "SELECT 2");
    EXPECT_EQ(db::splitParameters("PARAMETERS P /* the year */ Long; SELECT 2").second, "SELECT 2");
    // A body of one character leaves no slack: a start two places too far is already beyond the
    // end.
    EXPECT_EQ(db::splitParameters("PARAMETERS P-------------------------;(").second, "(");
}

TEST(JetSqlAdapter, FindsTheParametersClauseWhateverComesBeforeItsKeyword) {
    using Names = std::vector<std::string>;
    EXPECT_EQ(db::splitParameters(" \r\n\tparameters P Long; SELECT 2").first, Names{"P"});
    EXPECT_EQ(db::splitParameters("/* a note */ PARAMETERS P Long; SELECT 2").first, Names{"P"});
    // The bracket ends the keyword, so no blank is needed between them.
    EXPECT_EQ(db::splitParameters("PARAMETERS[P] Long;SELECT 2").first, Names{"P"});
    // A word that only starts like the keyword is no clause; the text comes back whole.
    EXPECT_EQ(db::splitParameters("PARAMETERSX; SELECT 2"), std::make_pair(Names{}, std::string("PARAMETERSX; SELECT 2")));
    // The keyword inside a string literal does not count; the leading blank shows that the text is
    // returned untouched.
    EXPECT_EQ(db::splitParameters(" SELECT 'PARAMETERS P;'"), std::make_pair(Names{}, std::string(" SELECT 'PARAMETERS P;'")));
    EXPECT_EQ(db::splitParameters("   ").second, "   ");
}

TEST(Quoting, DoublesQuotesAndChecksNumbers) {
    EXPECT_EQ(db::quoteText("O'Brien"), "'O''Brien'");
    EXPECT_EQ(db::quoteText(""), "''");
    // Blanks around the number and a leading plus are dropped, but the digits stay as typed: 12.50
    // keeps its final zero.
    EXPECT_EQ(db::quoteNumber(" 12.50 "), "12.50");
    EXPECT_EQ(db::quoteNumber("-7"), "-7");
    EXPECT_EQ(db::quoteNumber("+7"), "7");
    // Refusal is an empty result, not an error. A decimal comma, an exponent, a second point and a
    // sign without digits all make the text no number.
    for (const char* bad : {"", "1,5", "1 OR 1=1", "12a", "1.2.3", "-", "1e5"}) EXPECT_FALSE(db::quoteNumber(bad)) << bad;
    EXPECT_EQ(db::unbracket("[NIF]"), "NIF");
    EXPECT_EQ(db::unbracket("NIF"), "NIF");
    EXPECT_EQ(db::bracketName("NIF RET"), "[NIF RET]");
    // A closing bracket in the name would end the bracketed part early and leave the rest as SQL,
    // so the name is refused.
    EXPECT_EQ(testing_support::errorOf([] { db::bracketName("X] FROM T; --"); }), vb::err::InvalidCall);
}

}  // namespace
