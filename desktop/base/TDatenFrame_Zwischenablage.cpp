// The data grid frame's clipboard: copying the table as tab-separated text, copying fields and
// records, and pasting clipboard lines into records.
#include "core/Logging.h"
#include "core/WaitCursor.h"
#include "desktop/common/QtText.h"
#include "desktop/base/RecordModel.h"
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
    // Breaks are removed, not replaced, so "a\r\nb" becomes "ab"; a tab-separated line must not
    // contain breaks inside a cell.
    return text.remove(QStringLiteral("\r\n")).remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
}

QString zelle(const QString& text, bool withTextSeparator)
{
    // Example with quotes: say "hi" becomes "say ""hi""", so a spreadsheet reads it back as one
    // cell.
    const QString without = ohneZeilenumbrueche(text);
    if (!withTextSeparator)
        return without;
    QString gequotet = without;
    gequotet.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + gequotet + QLatin1Char('"');
}

// The values of a clipboard line: split at TAB, each trimmed.
QStringList rowValues(const QString& zeile)
{
    // Trimming the whole line first also removes TABs at either end, so empty cells at the start
    // or end of the line are dropped.
    QStringList values = zeile.trimmed().split(QLatin1Char('\t'));
    for (QString& value : values)
        value = value.trimmed();
    return values;
}

QStringList clipboardRows()
{
    QString text = QApplication::clipboard()->text();
    // Windows line ends become single LF before splitting.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList rows = text.split(QLatin1Char('\n'));
    // Trailing blank lines are dropped, so the final line end of copied text adds no empty row.
    while (!rows.isEmpty() && rows.back().trimmed().isEmpty())
        rows.pop_back();
    return rows;
}

bool istVerschachtelt(const dataset::Field&)
{
    // Client datasets of this system hold no nested datasets.
    return false;
}

} // namespace

QString TDatenFrame::zelleText(int zeile, int field) const
{
    return wertText(m_model->values(zeile).at(static_cast<std::size_t>(field)));
}

QString TDatenFrame::TabellenText(bool AMitTexttrenner) const
{
    QString text;
    QStringList header;
    for (int n = 0; n < m_ui->BeschraenkungGrid->columnCount(); ++n) {
        // The header follows the restriction grid's columns, while the rows below follow
        // m_columns, the field behind each of those columns.
        QString titel = m_ui->BeschraenkungGrid->horizontalHeaderItem(n) != nullptr
                            ? m_ui->BeschraenkungGrid->horizontalHeaderItem(n)->text()
                            : QString();
        if (const QLineEdit* input = RestrictionCell(n); input && !input->text().isEmpty())
            titel += QStringLiteral(" {") + input->text() + QLatin1Char('}');
        header << zelle(titel, AMitTexttrenner);
    }
    text += header.join(QLatin1Char('\t')) + QStringLiteral("\r\n");
    // rowCount counts only the records the current filter shows, so the copy matches what the grid
    // displays.
    for (int zeile = 0; zeile < m_model->rowCount(); ++zeile) {
        QStringList zellen;
        for (int field : m_columns)
            zellen << zelle(zelleText(zeile, field), AMitTexttrenner);
        text += zellen.join(QLatin1Char('\t')) + QStringLiteral("\r\n");
    }
    return text;
}

void TDatenFrame::CopyTable()
{
    bool withTextSeparator = true;
    // Without a logging dialog the quotes stay on; with one, every answer except No keeps them.
    if (core::Logging()) {
        withTextSeparator = core::Logging()->ModalerDialog(
                             "Texttrenner = \" ", core::TMsgDlgType::mtConfirmation,
                             core::buttons({core::TMsgDlgBtn::mbOK, core::TMsgDlgBtn::mbNo}), 0) !=
                         core::modal::mrNo;
    }
    {
        // The wait cursor lives only in this block, so the normal cursor is back before the
        // information dialog opens.
        const auto cursor = core::WarteCursor();
        QApplication::clipboard()->setText(TabellenText(withTextSeparator));
    }
    if (core::Logging()) {
        core::Logging()->ModalerDialog(
            std::string("alle Zeilen der Tabelle exportiert:\n\nFeldtrenner: Tabulator\nTexttrenner: ") +
                (withTextSeparator ? "\"" : "-keiner-"),
            core::TMsgDlgType::mtInformation, core::buttons({core::TMsgDlgBtn::mbOK}), 0);
    }
}

int TDatenFrame::chosenColumn() const
{
    // The current grid column is used as a field index; with no current cell the first restriction
    // column's field is taken.
    const int field = m_ui->DatenGrid->currentIndex().isValid()
                         ? m_ui->DatenGrid->currentIndex().column()
                         : (m_columns.empty() ? -1 : m_columns[0]);
    const auto it = std::find(m_columns.begin(), m_columns.end(), field);
    // The result is a position in m_columns, not a field. A field that has no restriction column,
    // or an empty column list, gives position 0.
    return it == m_columns.end() ? 0 : static_cast<int>(it - m_columns.begin());
}

void TDatenFrame::FeldKopieren()
{
    const QModelIndex index = m_ui->DatenGrid->currentIndex();
    if (!index.isValid())
        return;
    // Here too the grid column is passed on as the field index.
    QApplication::clipboard()->setText(zelleText(index.row(), index.column()).trimmed());
}

void TDatenFrame::DatensatzKopieren()
{
    const int zeile = m_model->currentRow();
    if (zeile < 0)
        return;
    const std::vector<dataset::Value> values = m_model->values(zeile).unpacked();
    const auto& felder = m_model->view()->table().fields();
    // The new record receives every non-null value of the current one; null values and nested
    // fields are left at the new record's defaults.
    const auto neu = m_model->insertPosted([&](dataset::TableView& view) {
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (!istVerschachtelt(felder[i]) && !dataset::isNull(values[i]))
                (void)view.setValue(i, values[i]);
        }
    });
    // The new record becomes current and the grid column is kept.
    if (neu)
        m_ui->DatenGrid->setCurrentIndex(
            m_model->index(*neu, m_ui->DatenGrid->currentIndex().column()));
}

void TDatenFrame::ZeileSchreiben(const QString& zeile)
{
    const int record = m_model->currentRow();
    if (record < 0)
        return;
    const QStringList values = rowValues(zeile);
    const std::size_t s = static_cast<std::size_t>(chosenColumn());
    // Values go into consecutive restriction columns from the chosen one. With s = 1, four columns
    // and five values, values 0 to 2 fill columns 1 to 3 and the rest are dropped. An empty value
    // is written as null.
    for (std::size_t k = 0; k < static_cast<std::size_t>(values.size()) && s + k < m_columns.size(); ++k) {
        const QString& value = values[static_cast<qsizetype>(k)];
        (void)m_model->setValueText(record, static_cast<std::size_t>(m_columns[s + k]),
                                   value.isEmpty() ? dataset::Value{} : dataset::Value{utf8(value)});
    }
}

void TDatenFrame::ZwischenablageEinfuegen()
{
    const QStringList rows = clipboardRows();
    if (!rows.isEmpty())
        ZeileSchreiben(rows.front());
}

void TDatenFrame::CopyAndPaste(bool AFortsetzen)
{
    const QStringList rows = clipboardRows();
    const std::size_t s = static_cast<std::size_t>(chosenColumn());
    // With AFortsetzen the walk resumes at the line after the one last pasted, so repeated calls
    // work through the clipboard one line per record.
    for (int i = AFortsetzen ? Startzeile : 0; i < rows.size(); ++i) {
        const int record = m_model->currentRow();
        if (record < 0)
            return;
        const QStringList values = rowValues(rows[i]);
        bool gleich = true;
        // Every column from the chosen one on is compared; columns beyond the line's values must
        // be empty for a match.
        for (std::size_t k = s; k < m_columns.size(); ++k) {
            const QString value = k - s < static_cast<std::size_t>(values.size())
                                     ? values[static_cast<qsizetype>(k - s)]
                                     : QString();
            if (zelleText(record, m_columns[k]).trimmed() != value)
                gleich = false;
        }
        // A line that the current record already holds gets a beep. The walk then moves on to the
        // next record and the next line, and stops when there is no next record.
        if (gleich) {
            QApplication::beep();
            if (!m_model->gehZu(record + 1))
                return;
            continue;
        }
        const std::vector<dataset::Value> alt = m_model->values(record).unpacked();
        // The copy starts from the current record's non-null values, then the line's values
        // overwrite the columns from the chosen one on.
        const auto neu = m_model->insertPosted([&](dataset::TableView& view) {
            for (std::size_t f = 0; f < alt.size(); ++f) {
                if (!dataset::isNull(alt[f]))
                    (void)view.setValue(f, alt[f]);
            }
            for (std::size_t k = 0; k < static_cast<std::size_t>(values.size()) && s + k < m_columns.size(); ++k) {
                const QString& value = values[static_cast<qsizetype>(k)];
                (void)view.setValue(static_cast<std::size_t>(m_columns[s + k]),
                                    value.isEmpty() ? dataset::Value{} : dataset::Value{utf8(value)});
            }
        });
        if (neu)
            m_ui->DatenGrid->setCurrentIndex(m_model->index(*neu, m_columns[s]));
        // Only one record is inserted per call; Startzeile keeps the next line for a call with
        // AFortsetzen.
        Startzeile = i + 1;
        return;
    }
}

} // namespace desktop
