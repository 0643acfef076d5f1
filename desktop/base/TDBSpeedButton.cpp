#include "desktop/base/TDBSpeedButton.h"

#include "desktop/base/DatensatzModell.h"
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

QStringList eintraege(const std::string& werte)
{
    return qs(werte).split(QLatin1Char(';'));
}

// The picture files by number, from the pictures' index.
const std::map<int, QString>& bilddateien()
{
    static const std::map<int, QString> dateien = [] {
        std::map<int, QString> result;
        const QString ordner = QStringLiteral(TAVIRO_RESOURCE_DIR "/pictures/");
        QFile index(ordner + QStringLiteral("index.tsv"));
        if (!index.open(QIODevice::ReadOnly | QIODevice::Text))
            return result;
        QTextStream in(&index);
        while (!in.atEnd()) {
            const QStringList felder = in.readLine().split(QLatin1Char('\t'));
            bool zahl = false;
            const int nummer = felder.value(0).toInt(&zahl);
            if (zahl && felder.size() > 1)
                result[nummer] = ordner + felder[1];
        }
        return result;
    }();
    return dateien;
}

} // namespace

QIcon Zeichenbild(int grau)
{
    QIcon icon;
    const auto& dateien = bilddateien();
    const auto g = dateien.find(grau);
    const auto f = dateien.find(grau + documents::kFarbVersatz);
    if (g == dateien.end() || f == dateien.end())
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

void TDBSpeedButton::setDataSource(DatensatzModell* quelle)
{
    if (m_quelle != nullptr)
        disconnect(m_quelle, nullptr, this, nullptr);
    m_quelle = quelle;
    if (m_quelle != nullptr) {
        connect(m_quelle, &DatensatzModell::satzGeaendert, this, &TDBSpeedButton::anzeigen);
        connect(m_quelle, &QAbstractItemModel::modelReset, this, &TDBSpeedButton::anzeigen);
        connect(m_quelle, &QObject::destroyed, this, [this] { m_quelle = nullptr; });
    }
    anzeigen();
}

void TDBSpeedButton::anzeigen()
{
    const int zeile = m_quelle != nullptr ? m_quelle->aktuelleZeile() : -1;
    const auto feld = m_quelle != nullptr ? m_quelle->feldIndex(DataField) : std::nullopt;
    setEnabled(zeile >= 0 && feld.has_value());
    bool unten = false;
    if (zeile >= 0 && feld) {
        const dataset::Value& wert = m_quelle->werte(zeile).at(*feld);
        if (!dataset::isNull(wert)) {
            if (m_quelle->view()->table().fields()[*feld].type == dataset::FieldType::Boolean) {
                unten = dataset::toBoolean(wert);
            } else {
                const QString text = qs(dataset::toText(wert));
                for (const QString& eintrag : eintraege(ValueChecked))
                    unten = unten || text.compare(eintrag, Qt::CaseInsensitive) == 0;
            }
        }
    }
    setChecked(unten);
}

void TDBSpeedButton::geklickt(bool gedrueckt)
{
    const int zeile = m_quelle != nullptr ? m_quelle->aktuelleZeile() : -1;
    const auto feld = m_quelle != nullptr ? m_quelle->feldIndex(DataField) : std::nullopt;
    if (ReadOnly || zeile < 0 || !feld) {
        anzeigen();
        return;
    }
    dataset::Value wert;
    if (m_quelle->view()->table().fields()[*feld].type == dataset::FieldType::Boolean)
        wert = gedrueckt;
    else
        wert = utf8(eintraege(gedrueckt ? ValueChecked : ValueUnchecked).front());
    (void)m_quelle->wertSetzen(zeile, *feld, std::move(wert));
    anzeigen();
}

} // namespace desktop
