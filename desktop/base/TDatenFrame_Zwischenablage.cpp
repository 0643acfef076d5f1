// The data grid frame's clipboard: copying the table as tab-separated text, copying fields and
// records, and pasting clipboard lines into records.
#include "core/Logging.h"
#include "core/WaitCursor.h"
#include "desktop/common/QtText.h"
#include "desktop/base/DatensatzModell.h"
#include "desktop/base/TDatenFrame.h"
#include "desktop/base/ui_TDatenFrame.h"
#include "platform/dataset/TableView.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTableView>
#include <QTableWidget>

namespace desktop {

namespace dataset = platform::dataset;

namespace {

QString ohneZeilenumbrueche(QString text)
{
    return text.remove(QStringLiteral("\r\n")).remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
}

QString zelle(const QString& text, bool mitTexttrenner)
{
    const QString ohne = ohneZeilenumbrueche(text);
    if (!mitTexttrenner)
        return ohne;
    QString gequotet = ohne;
    gequotet.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + gequotet + QLatin1Char('"');
}

// The values of a clipboard line: split at TAB, each trimmed.
QStringList zeilenWerte(const QString& zeile)
{
    QStringList werte = zeile.trimmed().split(QLatin1Char('\t'));
    for (QString& wert : werte)
        wert = wert.trimmed();
    return werte;
}

QStringList zwischenablageZeilen()
{
    QString text = QApplication::clipboard()->text();
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList zeilen = text.split(QLatin1Char('\n'));
    while (!zeilen.isEmpty() && zeilen.back().trimmed().isEmpty())
        zeilen.pop_back();
    return zeilen;
}

bool istVerschachtelt(const dataset::Field&)
{
    // Client datasets of this system hold no nested datasets.
    return false;
}

} // namespace

QString TDatenFrame::zelleText(int zeile, int feld) const
{
    return wertText(m_modell->werte(zeile).at(static_cast<std::size_t>(feld)));
}

QString TDatenFrame::TabellenText(bool AMitTexttrenner) const
{
    QString text;
    QStringList kopf;
    for (int n = 0; n < m_ui->BeschraenkungGrid->columnCount(); ++n) {
        QString titel = m_ui->BeschraenkungGrid->horizontalHeaderItem(n) != nullptr
                            ? m_ui->BeschraenkungGrid->horizontalHeaderItem(n)->text()
                            : QString();
        if (const QLineEdit* eingabe = BeschraenkungZelle(n); eingabe && !eingabe->text().isEmpty())
            titel += QStringLiteral(" {") + eingabe->text() + QLatin1Char('}');
        kopf << zelle(titel, AMitTexttrenner);
    }
    text += kopf.join(QLatin1Char('\t')) + QStringLiteral("\r\n");
    for (int zeile = 0; zeile < m_modell->rowCount(); ++zeile) {
        QStringList zellen;
        for (int feld : m_spalten)
            zellen << zelle(zelleText(zeile, feld), AMitTexttrenner);
        text += zellen.join(QLatin1Char('\t')) + QStringLiteral("\r\n");
    }
    return text;
}

void TDatenFrame::TabelleKopieren()
{
    bool mitTexttrenner = true;
    if (core::Logging()) {
        mitTexttrenner = core::Logging()->ModalerDialog(
                             "Texttrenner = \" ", core::TMsgDlgType::mtConfirmation,
                             core::buttons({core::TMsgDlgBtn::mbOK, core::TMsgDlgBtn::mbNo}), 0) !=
                         core::modal::mrNo;
    }
    {
        const auto cursor = core::WarteCursor();
        QApplication::clipboard()->setText(TabellenText(mitTexttrenner));
    }
    if (core::Logging()) {
        core::Logging()->ModalerDialog(
            std::string("alle Zeilen der Tabelle exportiert:\n\nFeldtrenner: Tabulator\nTexttrenner: ") +
                (mitTexttrenner ? "\"" : "-keiner-"),
            core::TMsgDlgType::mtInformation, core::buttons({core::TMsgDlgBtn::mbOK}), 0);
    }
}

int TDatenFrame::ausgewaehlteSpalte() const
{
    const int feld = m_ui->DatenGrid->currentIndex().isValid()
                         ? m_ui->DatenGrid->currentIndex().column()
                         : (m_spalten.empty() ? -1 : m_spalten[0]);
    const auto it = std::find(m_spalten.begin(), m_spalten.end(), feld);
    return it == m_spalten.end() ? 0 : static_cast<int>(it - m_spalten.begin());
}

void TDatenFrame::FeldKopieren()
{
    const QModelIndex index = m_ui->DatenGrid->currentIndex();
    if (!index.isValid())
        return;
    QApplication::clipboard()->setText(zelleText(index.row(), index.column()).trimmed());
}

void TDatenFrame::DatensatzKopieren()
{
    const int zeile = m_modell->aktuelleZeile();
    if (zeile < 0)
        return;
    const std::vector<dataset::Value> werte = m_modell->werte(zeile).unpacked();
    const auto& felder = m_modell->view()->table().fields();
    const auto neu = m_modell->einfuegen([&](dataset::TableView& view) {
        for (std::size_t i = 0; i < werte.size(); ++i) {
            if (!istVerschachtelt(felder[i]) && !dataset::isNull(werte[i]))
                (void)view.setValue(i, werte[i]);
        }
    });
    if (neu)
        m_ui->DatenGrid->setCurrentIndex(
            m_modell->index(*neu, m_ui->DatenGrid->currentIndex().column()));
}

void TDatenFrame::ZeileSchreiben(const QString& zeile)
{
    const int datensatz = m_modell->aktuelleZeile();
    if (datensatz < 0)
        return;
    const QStringList werte = zeilenWerte(zeile);
    const std::size_t s = static_cast<std::size_t>(ausgewaehlteSpalte());
    for (std::size_t k = 0; k < static_cast<std::size_t>(werte.size()) && s + k < m_spalten.size(); ++k) {
        const QString& wert = werte[static_cast<qsizetype>(k)];
        (void)m_modell->wertSetzen(datensatz, static_cast<std::size_t>(m_spalten[s + k]),
                                   wert.isEmpty() ? dataset::Value{} : dataset::Value{utf8(wert)});
    }
}

void TDatenFrame::ZwischenablageEinfuegen()
{
    const QStringList zeilen = zwischenablageZeilen();
    if (!zeilen.isEmpty())
        ZeileSchreiben(zeilen.front());
}

void TDatenFrame::KopierenUndEinfuegen(bool AFortsetzen)
{
    const QStringList zeilen = zwischenablageZeilen();
    const std::size_t s = static_cast<std::size_t>(ausgewaehlteSpalte());
    for (int i = AFortsetzen ? Startzeile : 0; i < zeilen.size(); ++i) {
        const int datensatz = m_modell->aktuelleZeile();
        if (datensatz < 0)
            return;
        const QStringList werte = zeilenWerte(zeilen[i]);
        bool gleich = true;
        for (std::size_t k = s; k < m_spalten.size(); ++k) {
            const QString wert = k - s < static_cast<std::size_t>(werte.size())
                                     ? werte[static_cast<qsizetype>(k - s)]
                                     : QString();
            if (zelleText(datensatz, m_spalten[k]).trimmed() != wert)
                gleich = false;
        }
        if (gleich) {
            QApplication::beep();
            if (!m_modell->gehZu(datensatz + 1))
                return;
            continue;
        }
        const std::vector<dataset::Value> alt = m_modell->werte(datensatz).unpacked();
        const auto neu = m_modell->einfuegen([&](dataset::TableView& view) {
            for (std::size_t f = 0; f < alt.size(); ++f) {
                if (!dataset::isNull(alt[f]))
                    (void)view.setValue(f, alt[f]);
            }
            for (std::size_t k = 0; k < static_cast<std::size_t>(werte.size()) && s + k < m_spalten.size(); ++k) {
                const QString& wert = werte[static_cast<qsizetype>(k)];
                (void)view.setValue(static_cast<std::size_t>(m_spalten[s + k]),
                                    wert.isEmpty() ? dataset::Value{} : dataset::Value{utf8(wert)});
            }
        });
        if (neu)
            m_ui->DatenGrid->setCurrentIndex(m_modell->index(*neu, m_spalten[s]));
        Startzeile = i + 1;
        return;
    }
}

} // namespace desktop
