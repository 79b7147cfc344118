// Journeys whose windows or programs are not in this version yet; each joins here when its
// part does, from the same fresh folders (Recorrido) and with its outputs in build/e2e/.
#include <gtest/gtest.h>

namespace {

TEST(Pendiente, DeclarantWithPresenterSummaryAndThirtyRecipients) {
    GTEST_SKIP() << "the declarant, summary and recipient entry screens are not in this version yet";
}

TEST(Pendiente, FilingForPrintWithDecodableBarcodesAndTheDisketteFile) {
    GTEST_SKIP() << "filing preparation and the KQM19006 print module are not in this version yet";
}

TEST(Pendiente, FilingForInternetTheZippedDeclarationAndTheOnlineServicePrompt) {
    GTEST_SKIP() << "filing preparation and the KQM19006 print module are not in this version yet";
}

TEST(Pendiente, TheSubmittedFileImportedIntoASecondEmptyWorkFolder) {
    GTEST_SKIP() << "the file is written by filing and the import is started through its callback, "
                    "neither in this version yet";
}

}  // namespace
