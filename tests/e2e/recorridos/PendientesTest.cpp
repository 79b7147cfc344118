// Journeys whose windows or programs are not in this version yet; each joins here when its
// part does, from the same fresh folders (Recorrido) and with its outputs in build/e2e/.
#include <gtest/gtest.h>

namespace {

TEST(Pendiente, TenTCertificatesDerivedEditedAndPrintedByKQM10T06) {
    GTEST_SKIP() << "the form-10T certificates screens and the KQM10T06 print module are not in this version yet";
}

TEST(Pendiente, ALetterStoredListedAndPrinted) {
    GTEST_SKIP() << "the letters of the documents component are not in this version yet";
}

}  // namespace
