#include "platform/pdf/internal/PdfFonts.h"

#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include <vector>

namespace platform {

namespace {

// Forms drawn inside forms are followed to this depth; deeper nesting is not counted.
constexpr int kMaxFormDepth = 16;

// Follows the text state through one content stream: the font set by Tf (saved and
// restored with q and Q) and the strings the show operators print with it.
class TextCollector : public QPDFObjectHandle::ParserCallbacks {
public:
    TextCollector(QPDFObjectHandle resources, ShownCodes& codes, std::set<QPDFObjGen>& forms,
                  int depth)
        : m_resources(std::move(resources)),
          m_codes(codes),
          m_forms(forms),
          m_depth(depth)
    {
    }

    void handleObject(QPDFObjectHandle object) override
    {
        if (!object.isOperator()) {
            m_operands.push_back(object);
            return;
        }
        operatorSeen(object.getOperatorValue());
        m_operands.clear();
    }
    void handleEOF() override {}

private:
    void operatorSeen(const std::string& op)
    {
        if (op == "Tf" && m_operands.size() == 2 && m_operands[0].isName()) {
            m_font = m_resources.isDictionary()
                         ? m_resources.getKey("/Font").getKey(m_operands[0].getName())
                         : QPDFObjectHandle::newNull();
        } else if (op == "q") {
            m_saved.push_back(m_font);
        } else if (op == "Q" && !m_saved.empty()) {
            m_font = m_saved.back();
            m_saved.pop_back();
        } else if ((op == "Tj" || op == "'" || op == "\"") && !m_operands.empty()) {
            show(m_operands.back());
        } else if (op == "TJ" && !m_operands.empty() && m_operands.back().isArray()) {
            for (QPDFObjectHandle& item : m_operands.back().getArrayAsVector())
                show(item);
        } else if (op == "Do" && m_operands.size() == 1 && m_operands[0].isName()) {
            drawForm(m_operands[0].getName());
        }
    }

    void show(QPDFObjectHandle text)
    {
        if (!text.isString() || !m_font.isDictionary() || !m_font.isIndirect())
            return;
        const std::string bytes = text.getStringValue();
        const bool twoBytes = m_font.getKey("/Subtype").isNameAndEquals("/Type0");
        std::set<std::uint32_t>& codes = m_codes[m_font.getObjGen()];
        if (!twoBytes) {
            for (const char c : bytes)
                codes.insert(static_cast<unsigned char>(c));
            return;
        }
        for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
            codes.insert((std::uint32_t(static_cast<unsigned char>(bytes[i])) << 8) |
                         static_cast<unsigned char>(bytes[i + 1]));
        }
    }

    void drawForm(const std::string& name)
    {
        if (!m_resources.isDictionary() || m_depth >= kMaxFormDepth)
            return;
        QPDFObjectHandle form = m_resources.getKey("/XObject").getKey(name);
        if (!form.isStream() || !form.getDict().getKey("/Subtype").isNameAndEquals("/Form") ||
            !m_forms.insert(form.getObjGen()).second)
            return;
        QPDFObjectHandle resources = form.getDict().getKey("/Resources");
        TextCollector inner(resources.isDictionary() ? resources : m_resources, m_codes, m_forms,
                            m_depth + 1);
        QPDFPageObjectHelper(form).parseContents(&inner);
    }

    QPDFObjectHandle m_resources;
    ShownCodes& m_codes;
    std::set<QPDFObjGen>& m_forms;
    int m_depth;
    QPDFObjectHandle m_font = QPDFObjectHandle::newNull();
    std::vector<QPDFObjectHandle> m_saved;
    std::vector<QPDFObjectHandle> m_operands;
};

// Calls `entry` for each run of the /W array: first CID, last CID, and either one width
// for the whole run or a list of widths from the first CID on.
template <class Entry> void forEachWidthRun(QPDFObjectHandle widths, Entry entry)
{
    if (!widths.isArray())
        return;
    std::vector<QPDFObjectHandle> items = widths.getArrayAsVector();
    for (std::size_t i = 0; i + 1 < items.size();) {
        if (!items[i].isInteger() || items[i].getIntValue() < 0)
            return;
        const auto first = static_cast<std::uint32_t>(items[i].getIntValue());
        if (items[i + 1].isArray()) {
            std::vector<QPDFObjectHandle> list = items[i + 1].getArrayAsVector();
            if (!list.empty())
                entry(first, static_cast<std::uint32_t>(first + list.size() - 1), list);
            i += 2;
            continue;
        }
        if (i + 2 >= items.size() || !items[i + 1].isInteger() || !items[i + 2].isNumber() ||
            items[i + 1].getIntValue() < items[i].getIntValue())
            return;
        std::vector<QPDFObjectHandle> one{items[i + 2]};
        entry(first, static_cast<std::uint32_t>(items[i + 1].getIntValue()), one);
        i += 3;
    }
}

} // namespace

ShownCodes collectShownCodes(QPDF& pdf)
{
    ShownCodes codes;
    std::set<QPDFObjGen> forms;
    for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(pdf).getAllPages()) {
        TextCollector collector(page.getAttribute("/Resources", false), codes, forms, 0);
        page.parseContents(&collector);
    }
    return codes;
}

double cidWidth(QPDFObjectHandle cidFont, std::uint32_t cid)
{
    QPDFObjectHandle fallback = cidFont.getKey("/DW");
    double width = fallback.isNumber() ? fallback.getNumericValue() : 1000.0;
    bool found = false;
    forEachWidthRun(cidFont.getKey("/W"), [&](std::uint32_t first, std::uint32_t last,
                                              std::vector<QPDFObjectHandle>& list) {
        if (found || cid < first || cid > last)
            return;
        QPDFObjectHandle& value = list.size() == 1 ? list[0] : list[cid - first];
        if (value.isNumber())
            width = value.getNumericValue();
        found = true;
    });
    return width;
}

std::optional<std::uint32_t> highestCidInWidths(QPDFObjectHandle cidFont)
{
    std::optional<std::uint32_t> highest;
    forEachWidthRun(cidFont.getKey("/W"),
                    [&](std::uint32_t, std::uint32_t last, std::vector<QPDFObjectHandle>&) {
                        if (!highest || last > *highest)
                            highest = last;
                    });
    return highest;
}

std::optional<TrueTypeProgram> embeddedTrueType(QPDFObjectHandle font)
{
    QPDFObjectHandle file = font.getKey("/FontDescriptor").getKey("/FontFile2");
    if (!file.isStream())
        return std::nullopt;
    std::shared_ptr<Buffer> data;
    try {
        data = file.getStreamData(qpdf_dl_generalized);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    return TrueTypeProgram::parse(
        std::string_view(reinterpret_cast<const char*>(data->getBuffer()), data->getSize()));
}

std::string fontName(QPDFObjectHandle font)
{
    QPDFObjectHandle name = font.getKey("/BaseFont");
    return name.isName() ? name.getName().substr(1) : "without a name";
}

} // namespace platform
