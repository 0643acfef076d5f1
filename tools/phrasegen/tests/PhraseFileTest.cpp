#include "tools/phrasegen/PhraseFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using phrasegen::parsePhraseFile;

TEST(ParsePhraseFile, ReadsNumbersAndTextsWithEscapes)
{
    const std::string content = "\xEF\xBB\xBF# comment line\n"
                                "\n"
                                "  \t \n"
                                "0\tNull\n"
                                "1354\tLast\r\n"
                                "7\tLine 1\\nLine 2\\tTab \\\\ back\n"
                                "8\t\n"
                                "9\tSpaces  kept # not a comment\n"
                                "10\tGröße ≤ 5 °C"; // no final line break
    const auto lines = parsePhraseFile("00-de.txt", content);
    ASSERT_TRUE(lines) << lines.error();
    struct Expected {
        int phrase;
        std::string text;
        int lineNumber;
    };
    const std::vector<Expected> expected = {
        {0, "Null", 4},
        {1354, "Last", 5},
        {7, "Line 1\nLine 2\tTab \\ back", 6},
        {8, "", 7},
        {9, "Spaces  kept # not a comment", 8},
        {10, "Größe ≤ 5 °C", 9},
    };
    ASSERT_EQ(lines->size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ((*lines)[i].phrase, expected[i].phrase);
        EXPECT_EQ((*lines)[i].text, expected[i].text);
        EXPECT_EQ((*lines)[i].lineNumber, expected[i].lineNumber);
    }
}

TEST(ParsePhraseFile, MalformedLinesNameFileLineAndReason)
{
    struct Case {
        std::string_view content, error;
    };
    const Case kCases[] = {
        {"1\tok\n2 no tab\n", "p.txt:2: expected phrase number, tab, text"},
        {"\tno number\n", "p.txt:1: phrase number '' outside 0..1354"},
        {"x1\ttext\n", "p.txt:1: phrase number 'x1' outside 0..1354"},
        {"-1\ttext\n", "p.txt:1: phrase number '-1' outside 0..1354"},
        {" 1\ttext\n", "p.txt:1: phrase number ' 1' outside 0..1354"},
        {"1355\ttext\n", "p.txt:1: phrase number '1355' outside 0..1354"},
        {"99999999999999999999\ttext\n",
         "p.txt:1: phrase number '99999999999999999999' outside 0..1354"},
        {"# c\n5\ta\n\n5\tb\n", "p.txt:4: phrase 5 already given on line 2"},
        {"5\ta\n005\tb\n", "p.txt:2: phrase 5 already given on line 1"},
        {"1\tbad \\x escape\n", "p.txt:1: unknown escape \\x"},
        {"1\ttrailing \\\n", "p.txt:1: backslash at the end of the text"},
        {"1\traw\ttab\n", "p.txt:1: control character in the text (write \\n or \\t)"},
        {"1\tcr\rinside\n", "p.txt:1: control character in the text (write \\n or \\t)"},
        {"1\tbad \xC3\x28 byte\n", "p.txt:1: text is not valid UTF-8"},
        {"1\toverlong \xC0\xAF\n", "p.txt:1: text is not valid UTF-8"},
        {"1\tsurrogate \xED\xA0\x80\n", "p.txt:1: text is not valid UTF-8"},
        {"1\tcut \xE2\x82", "p.txt:1: text is not valid UTF-8"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.content));
        const auto lines = parsePhraseFile("p.txt", c.content);
        ASSERT_FALSE(lines);
        EXPECT_EQ(lines.error(), c.error);
    }
}

TEST(ColumnOfPhraseFile, NameGivesColumnOfThatLanguage)
{
    struct Case {
        std::string_view path;
        int column; // -1: error
        std::string_view error;
    };
    const Case kCases[] = {
        {"phrases/00-de.txt", 0, ""},
        {"01-en-GB.txt", 1, ""},
        {"/x/30-en-US.txt", 30, ""},
        {"58-en-SG.txt", 58, ""},
        {"04-de.txt", -1, "04-de.txt: column 4 is language fr, not de"},
        {"08-xx.txt", -1, "08-xx.txt: column 8 holds no texts"},
        {"16-.txt", -1, "16-.txt: column 16 holds no texts"},
        {"59-xx.txt", -1, "59-xx.txt: column 59 outside 0..58"},
        {"phrases/1-en-GB.txt", -1,
         "phrases/1-en-GB.txt: file name is not <two-digit column>-<language>.txt"},
        {"01_en-GB.txt", -1, "01_en-GB.txt: file name is not <two-digit column>-<language>.txt"},
        {"01-en-GB.csv", -1, "01-en-GB.csv: file name is not <two-digit column>-<language>.txt"},
        {"01-en-gb.txt", -1, "01-en-gb.txt: column 1 is language en-GB, not en-gb"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.path));
        const auto column = phrasegen::columnOfPhraseFile(c.path);
        if (c.column >= 0) {
            ASSERT_TRUE(column) << column.error();
            EXPECT_EQ(*column, c.column);
        } else {
            ASSERT_FALSE(column);
            EXPECT_EQ(column.error(), c.error);
        }
    }
}

} // namespace
