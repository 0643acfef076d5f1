#include "desktop/base/DBFelder.h"

#include "desktop/base/DatensatzModell.h"
#include "desktop/common/QtText.h"

namespace desktop {

namespace dataset = platform::dataset;

namespace {

QString feldText(const DatensatzModell& quelle, const std::string& feld)
{
    const auto index = quelle.feldIndex(feld);
    if (quelle.aktuelleZeile() < 0 || !index)
        return {};
    return wertText(quelle.werte(quelle.aktuelleZeile()).at(*index));
}

void feldSchreiben(DatensatzModell& quelle, const std::string& feld, const QString& text)
{
    const auto index = quelle.feldIndex(feld);
    if (quelle.aktuelleZeile() < 0 || !index || feldText(quelle, feld) == text)
        return;
    (void)quelle.wertSetzen(quelle.aktuelleZeile(), *index,
                            text.isEmpty() ? dataset::Value{} : dataset::Value{utf8(text)});
}

} // namespace

TDBMemo::TDBMemo(QWidget* parent) : QPlainTextEdit(parent) {}

void TDBMemo::binden(DatensatzModell& quelle, std::string feld)
{
    m_quelle = &quelle;
    m_feld = std::move(feld);
    connect(m_quelle, &DatensatzModell::satzGeaendert, this, [this] { anzeigen(); });
    anzeigen();
}

void TDBMemo::anzeigen()
{
    if (m_quelle == nullptr)
        return;
    setEnabled(m_quelle->aktuelleZeile() >= 0);
    const QString text = feldText(*m_quelle, m_feld);
    if (toPlainText() != text)
        setPlainText(text);
}

void TDBMemo::schreiben()
{
    if (m_quelle != nullptr)
        feldSchreiben(*m_quelle, m_feld, toPlainText());
}

void TDBMemo::focusOutEvent(QFocusEvent* event)
{
    schreiben();
    QPlainTextEdit::focusOutEvent(event);
}

TDBEdit::TDBEdit(QWidget* parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::editingFinished, this, [this] { schreiben(); });
}

void TDBEdit::binden(DatensatzModell& quelle, std::string feld)
{
    m_quelle = &quelle;
    m_feld = std::move(feld);
    connect(m_quelle, &DatensatzModell::satzGeaendert, this, [this] { anzeigen(); });
    anzeigen();
}

void TDBEdit::anzeigen()
{
    if (m_quelle == nullptr)
        return;
    const QString text = feldText(*m_quelle, m_feld);
    if (this->text() != text)
        setText(text);
}

void TDBEdit::schreiben()
{
    if (m_quelle != nullptr)
        feldSchreiben(*m_quelle, m_feld, text());
}

} // namespace desktop
