#pragma once

#include <QToolButton>

#include <string>

namespace desktop {

class RecordModel;

// A toggle button bound to one field of the current record of a data source. It is down when
// the field is true (Boolean) or its text equals, ignoring case, one of the ";"-separated
// entries of ValueChecked; missing or empty fields show it up. A click writes the field at once:
// a Boolean field gets the state, any other field the first entry of ValueChecked or
// ValueUnchecked.
class TDBSpeedButton : public QToolButton {
    Q_OBJECT
public:
    explicit TDBSpeedButton(QWidget* parent = nullptr);

    RecordModel* DataSource() const { return m_source; }
    void setDataSource(RecordModel* source);
    std::string DataField;
    bool ReadOnly = false;
    std::string ValueChecked = "T";
    std::string ValueUnchecked = "F";

    // Shows the field of the current record.
    void anzeigen();

private:
    void geklickt(bool pressed);

    RecordModel* m_source = nullptr;
};

// The four-state icon of an operating-instructions sign: the grey picture when up or disabled,
// the coloured one when down or under the mouse. `grau` is the grey picture's number.
QIcon Zeichenbild(int grau);

} // namespace desktop
