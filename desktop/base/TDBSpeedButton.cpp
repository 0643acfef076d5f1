#include "desktop/base/TDBSpeedButton.h"

#include "desktop/base/RecordModel.h"
#include "desktop/common/ProgramPictures.h"
#include "desktop/common/QtText.h"
#include "documents/instructions/Sicherheitszeichen.h"
#include "platform/dataset/TableView.h"

#include <QFile>
#include <QIcon>
#include <QTextStream>

#include <map>

namespace desktop {

namespace dataset = platform::dataset;

namespace {

QStringList entries(const std::string& values)
{
    return qs(values).split(QLatin1Char(';'));
}

// The picture files by number, from the pictures' index.
const std::map<int, QString>& bilddateien()
{
    static const std::map<int, QString> files = [] {
        std::map<int, QString> result;
        const QString folder = qs((programPicturesFolder() / "").string());
        QFile index(folder + QStringLiteral("index.tsv"));
        if (!index.open(QIODevice::ReadOnly | QIODevice::Text))
            return result;
        QTextStream in(&index);
        while (!in.atEnd()) {
            const QStringList felder = in.readLine().split(QLatin1Char('\t'));
            bool zahl = false;
            const int number = felder.value(0).toInt(&zahl);
            if (zahl && felder.size() > 1)
                result[number] = folder + felder[1];
        }
        return result;
    }();
    return files;
}

} // namespace

QIcon Zeichenbild(int grau)
{
    QIcon icon;
    const auto& files = bilddateien();
    const auto g = files.find(grau);
    const auto f = files.find(grau + documents::kFarbVersatz);
    if (g == files.end() || f == files.end())
        return icon;
    icon.addFile(g->second, {}, QIcon::Normal, QIcon::Off);
    icon.addFile(f->second, {}, QIcon::Normal, QIcon::On);
    icon.addFile(f->second, {}, QIcon::Active, QIcon::Off);
    icon.addFile(g->second, {}, QIcon::Disabled, QIcon::Off);
    return icon;
}

TDBSpeedButton::TDBSpeedButton(QWidget* parent) : QToolButton(parent)
{
    setCheckable(true);
    setAutoRaise(true);
    connect(this, &QToolButton::clicked, this, &TDBSpeedButton::geklickt);
}

void TDBSpeedButton::setDataSource(RecordModel* source)
{
    if (m_source != nullptr)
        disconnect(m_source, nullptr, this, nullptr);
    m_source = source;
    if (m_source != nullptr) {
        connect(m_source, &RecordModel::recordChanged, this, &TDBSpeedButton::anzeigen);
        connect(m_source, &QAbstractItemModel::modelReset, this, &TDBSpeedButton::anzeigen);
        connect(m_source, &QObject::destroyed, this, [this] { m_source = nullptr; });
    }
    anzeigen();
}

void TDBSpeedButton::anzeigen()
{
    const int zeile = m_source != nullptr ? m_source->currentRow() : -1;
    const auto field = m_source != nullptr ? m_source->fieldIndex(DataField) : std::nullopt;
    setEnabled(zeile >= 0 && field.has_value());
    bool unten = false;
    if (zeile >= 0 && field) {
        const dataset::Value& wert = m_source->values(zeile).at(*field);
        if (!dataset::isNull(wert)) {
            if (m_source->view()->table().fields()[*field].type == dataset::FieldType::Boolean) {
                unten = dataset::toBoolean(wert);
            } else {
                const QString text = qs(dataset::toText(wert));
                for (const QString& entry : entries(ValueChecked))
                    unten = unten || text.compare(entry, Qt::CaseInsensitive) == 0;
            }
        }
    }
    setChecked(unten);
}

void TDBSpeedButton::geklickt(bool pressed)
{
    const int zeile = m_source != nullptr ? m_source->currentRow() : -1;
    const auto field = m_source != nullptr ? m_source->fieldIndex(DataField) : std::nullopt;
    if (ReadOnly || zeile < 0 || !field) {
        anzeigen();
        return;
    }
    dataset::Value wert;
    if (m_source->view()->table().fields()[*field].type == dataset::FieldType::Boolean)
        wert = pressed;
    else
        wert = utf8(entries(pressed ? ValueChecked : ValueUnchecked).front());
    (void)m_source->setValueText(zeile, *field, std::move(wert));
    anzeigen();
}

} // namespace desktop
