#pragma once

// The reader's text of a PDF lives in the shared test support; this name stays for the tests
// that include it from here.
#include "testsupport/PdfText.h"

namespace platform::test {
using testsupport::pdfSeitenTexte;
using testsupport::pdfText;
} // namespace platform::test
