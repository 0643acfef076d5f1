#include "layout/TGenericOutput.h"

#include "layout/SperreGuard.h"

#include "core/Logging.h"

#include <algorithm>
#include <utility>

namespace layout {

int TGenericOutput::Ueberschrift()
{
    const int start = m_vertical;
    if (m_space > 0) {
        // Pending space is dropped at the top of a page.
        if (!m_seitenanfang)
            VerticalSpace(m_space);
        m_space = 0;
    }
    if (UeberschriftSperre != 0)
        return m_vertical - start;

    SperreGuard sperre(UeberschriftSperre);
    const std::string title = std::exchange(m_title, {});
    const std::string input = m_input;
    std::string section = std::exchange(m_section, {});
    std::string subSection = std::exchange(m_subSection, {});
    if (!m_chapter.empty()) {
        callNotify(m_onChapter, TextRole::chapter);
        m_chapter.clear();
    }
    if (m_space > 0) {
        VerticalSpace(m_space);
        m_space = 0;
    }
    if (m_sectionFill == SectionFill::subSectionAfterEmptyField && !subSection.empty()) {
        // The sub-heading heads what follows: the section, printed now or before, gets what
        // stands in for its own text first.
        if (!section.empty()) {
            m_section = std::exchange(section, {});
            callNotify(m_onSection, TextRole::section);
            m_section.clear();
        }
        m_sectionFill = SectionFill::none;
        reportEmptyHeading();
        if (m_space > 0) {
            VerticalSpace(m_space);
            m_space = 0;
        }
    }
    if (!section.empty() || !subSection.empty()) {
        const bool withoutText = m_sectionFill == SectionFill::emptyField && subSection.empty();
        m_sectionFill = withoutText ? SectionFill::printedWithoutText : SectionFill::none;
        m_section = std::move(section);
        m_subSection = std::move(subSection);
        callNotify(m_onSection, TextRole::section);
        m_section.clear();
        m_subSection.clear();
    }
    m_title = title;
    m_input = input;
    return m_vertical - start;
}

std::string TGenericOutput::Chapter() const
{
    if (!m_showChapterNums)
        return m_chapter;
    const auto it = std::find(m_chapterNummern.begin(), m_chapterNummern.end(), m_chapter);
    if (it == m_chapterNummern.end())
        return m_chapter;
    std::string text = m_chapter;
    if (const auto pos = text.find("##"); pos != std::string::npos)
        text.replace(pos, 2, std::to_string(it - m_chapterNummern.begin() + 1));
    return text;
}

void TGenericOutput::SetChapter(const std::string& value)
{
    SetSection({});
    m_sectionFill = SectionFill::none;
    m_title.clear();
    if (!m_chapter.empty() && UeberschriftSperre == 0) {
        // Still pending, the chapter has had no text: it is printed as any heading is, after the
        // pending space, and stands with nothing under it.
        Ueberschrift();
        reportEmptyHeading();
    }
    m_chapter = value;
    if (!value.empty() && UeberschriftSperre == 0 && m_showChapterNums &&
        std::find(m_chapterNummern.begin(), m_chapterNummern.end(), value) ==
            m_chapterNummern.end())
        m_chapterNummern.push_back(value);
    m_chapterVertical = m_vertical;
}

void TGenericOutput::SetSection(const std::string& value)
{
    // The empty text with no section pending merely clears what is pending (a picture column
    // does so after printing the headings): the section printed before keeps what it had.
    const bool neuerAbschnitt = !m_section.empty() || !value.empty();
    m_subSection.clear();
    if (!m_section.empty() && ForceSection && UeberschriftSperre == 0) {
        // Still pending, the heading has had no text: nothing drawn would have left it so.
        m_title.clear();
        Ueberschrift();
        reportEmptyHeading();
    }
    m_section = value;
    m_subSection.clear();
    m_title.clear();
    if (neuerAbschnitt)
        m_sectionFill = SectionFill::none;
    m_sectionParagraph = m_paragraph;
}

void TGenericOutput::reportEmptyHeading()
{
    callNotify(OnEmptyHeading);
}

void TGenericOutput::noteEmptyField()
{
    if (UeberschriftSperre == 0 && !m_section.empty() && m_subSection.empty() &&
        m_sectionFill == SectionFill::none && m_paragraph == m_sectionParagraph)
        m_sectionFill = SectionFill::emptyField;
}

void TGenericOutput::noteText()
{
    if (UeberschriftSperre == 0)
        m_sectionFill = SectionFill::none;
}

void TGenericOutput::SetSubSection(const std::string& value)
{
    m_subSection = value;
    m_title.clear();
    const bool ownFieldEmpty = m_sectionFill == SectionFill::emptyField ||
                               m_sectionFill == SectionFill::printedWithoutText;
    if (ownFieldEmpty && !value.empty())
        m_sectionFill = SectionFill::subSectionAfterEmptyField;
}

void TGenericOutput::SetShowChapterNums(bool value)
{
    m_showChapterNums = value;
    m_chapterNummern.clear();
}

void TGenericOutput::SetContentEntry(const std::string& AText, std::uint8_t ALevel)
{
    if (AText.empty()) {
        m_contentText = "---";
        core::logEntry(core::TMessageId::msgError,
                       "Leerer Eintrag im PDF-Inhaltsverzeichnis auf Ebene " +
                           std::to_string(ALevel) + "!");
    } else {
        // The outline reads as the page: a number or temperature of the text is written as the
        // engine writes it there ("up to {dec 8} hours" as "up to 8 hours").
        m_contentText = MyDatenKonverter().FormatParameters(AText);
    }
    m_contentLevel = ALevel;
    // A heading of a paragraph that runs over pages is announced on the page that shows it.
    if (m_layout == TLayout::lyTested && inWindow(m_vertical))
        callNotify(OnSetContentEntry);
}

} // namespace layout
