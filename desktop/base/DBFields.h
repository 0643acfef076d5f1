#pragma once

#include <QLineEdit>
#include <QPlainTextEdit>

#include <string>

namespace desktop {

class RecordModel;

// Edit controls bound to one field of the current record of a data source: they show the
// field and write it back when they lose the focus (or on Enter for the line edit). A control
// shows and writes nothing until it is bound.
class TDBMemo : public QPlainTextEdit {
public:
    explicit TDBMemo(QWidget* parent = nullptr);
    void binden(RecordModel& source, std::string field);
    void anzeigen();
    // Writes the text when it differs from the field.
    void write();

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    RecordModel* m_source = nullptr;
    std::string m_field;
};

class TDBEdit : public QLineEdit {
public:
    explicit TDBEdit(QWidget* parent = nullptr);
    void binden(RecordModel& source, std::string field);
    void anzeigen();
    void write();

private:
    RecordModel* m_source = nullptr;
    std::string m_field;
};

} // namespace desktop
