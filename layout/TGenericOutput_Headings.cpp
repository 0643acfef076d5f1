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
    if (!section.empty() || !subSection.empty()) {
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
    m_title.clear();
    if (!m_chapter.empty() && UeberschriftSperre == 0) {
        SperreGuard sperre(UeberschriftSperre);
        callNotify(m_onChapter, TextRole::chapter);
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
    m_subSection.clear();
    if (!m_section.empty() && ForceSection && UeberschriftSperre == 0) {
        // Still pending, the heading has had no text: nothing drawn would have left it so.
        const std::string leer = m_section;
        m_title.clear();
        Ueberschrift();
        if (OnEmptySection)
            OnEmptySection(*this, leer);
    }
    m_section = value;
    m_subSection.clear();
    m_title.clear();
}

void TGenericOutput::SetSubSection(const std::string& value)
{
    m_subSection = value;
    m_title.clear();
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
        m_contentText = AText;
    }
    m_contentLevel = ALevel;
    // A heading of a paragraph that runs over pages is announced on the page that shows it.
    if (m_layout == TLayout::lyTested && inWindow(m_vertical))
        callNotify(OnSetContentEntry);
}

} // namespace layout
