/*
 * Steers the printer to a PDF file or to none at all, then checks its measures, the moment at
 * which it prints and its errors. The steering has to come before a Printer is made, as the
 * constructor is told no target.
 */
#include "platform/printer.h"

#include <gmock/gmock.h>

#include "platform/steering.h"
#include "tests/support/temp_folder.h"
#include "tests/support/thrown_error.h"

namespace tessa::test {
namespace {

using namespace platform;
using testing::HasSubstr;

TEST(Printer, MeasuresInTwipsAndPrintsOnlyAtTheEnd) {
    const TempFolder folder;
    steering::usePdfPrinter(folder.path(u"sheet.pdf"), Orientation::Landscape);
    Printer printer;
    EXPECT_EQ(printer.orientation(), Orientation::Landscape);
    EXPECT_EQ(printer.pageSize(), (Size{16840, 11900}));
    // 720 twips less than the page in both directions: 16840 - 16120 and 11900 - 11180.
    EXPECT_EQ(printer.printableSize(), (Size{16120, 11180}));
    EXPECT_EQ(printer.textWidth(u"８"), 180);
    EXPECT_EQ(printer.textWidth(u"11"), 180);

    printer.text({0, 0}, u"猫");
    EXPECT_FALSE(isFile(folder.path(u"sheet.pdf")));
    printer.endDocument();
    const std::string pdf = folder.read(u"sheet.pdf");
    // A point is 20 twips, so the width of 16840 twips comes out as 842.
    EXPECT_THAT(pdf, HasSubstr("/MediaBox [0 0 842"));
    // The UTF-16 code of the character drawn above.
    EXPECT_THAT(pdf, HasSubstr("<732B>"));
}

TEST(Printer, AMissingOrFailingOneIsAnError) {
    steering::useNoPrinter();
    EXPECT_EQ(errorOf([] { Printer().pageSize(); }), ErrorNumber::PrinterError);
    steering::usePdfPrinter(u"/nowhere/sheet.pdf");
    EXPECT_EQ(errorOf([] { Printer().endDocument(); }), ErrorNumber::PrinterError);
}

}  // namespace
}  // namespace tessa::test
