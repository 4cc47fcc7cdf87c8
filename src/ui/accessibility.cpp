// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>

#include "canvas/text_panel.h"
#include "core/forms.h"
#include "core/translate.h"
#include "ui/canvas_view.h"
#include "ui/texts.h"

namespace ruvaru2::ui {

namespace {

// Gives the windows' controls names that a screen reader can speak, and lets the report panel be
// read as text although it is drawn as pixels. NameMainWindowControls builds each field's name
// from a table, adding the unit currently chosen, while NameWindowFields takes names from the
// labels beside the fields. Both go through SetName and can be run again, as names are rebuilt
// from scratch. The report panel's text takes another path: once InstallReportAccessibility has
// run, Qt asks ReportPanelFactory for an accessible object, which reads the panel's lines on
// demand.
enum class Unit { None, Length, Speed };

// A main-window field: what its label says (or, with no label of its own,
// what it is) and its unit.
struct FieldName {
    // The line edit's Qt object name, looked up with findChild; its label, if it has one, is "lbl"
    // plus this.
    const char* field;
    // Null means the name is taken from Label14's caption at run time.
    const char* name;
    // None adds nothing: such a name either carries its unit in its own text or needs none.
    Unit unit;
};

constexpr FieldName kForm1Fields[] = {
    {"Text1", "X1n", Unit::Length},
    {"Text5", "Y1n", Unit::Length},
    {"Text2", "X2n", Unit::Length},
    {"Text6", "Y2n", Unit::Length},
    {"Text22", "VXsys", Unit::Speed},
    {"Text23", "VYsys", Unit::Speed},
    {"Text3", "VX1", Unit::Speed},
    {"Text7", "VY1", Unit::Speed},
    {"Text4", "VX2", Unit::Speed},
    {"Text8", "VY2", Unit::Speed},
    {"Text9", QT_TRANSLATE_NOOP("Ruvaru2", "шаг, с"), Unit::None},
    {"Text19", nullptr, Unit::None},  // Label14's caption, which names its unit
    {"Text21", QT_TRANSLATE_NOOP("Ruvaru2", "номер рисунка"), Unit::None},
    {"Text13", "X1", Unit::Length},
    {"Text15", "Y1", Unit::Length},
    {"Text14", "X2", Unit::Length},
    {"Text16", "Y2", Unit::Length},
    {"Text17", QT_TRANSLATE_NOOP("Ruvaru2", "T, с"), Unit::None},
    {"Text12", "Vs", Unit::Speed},
    {"Text10", QT_TRANSLATE_NOOP("Ruvaru2", "NC0, шагов"), Unit::None},
    {"Text20", QT_TRANSLATE_NOOP("Ruvaru2", "№ условного периода"), Unit::None},
    {"Text18", QT_TRANSLATE_NOOP("Ruvaru2", "T00, с"), Unit::None},
    {"Text24", QT_TRANSLATE_NOOP("Ruvaru2", "Nv0, шт"), Unit::None},
};

constexpr const char* kPointButton = QT_TRANSLATE_NOOP("Ruvaru2", "точка опыта на графике (*)");
constexpr const char* kDrawingDescription = QT_TRANSLATE_NOOP(
    "Ruvaru2",
    "Опыт: приемник и источник, их пути и фронты сигнала условных периодов; "
    "или график частоты приема по формуле в зависимости от скорости");
constexpr const char* kReportName = QT_TRANSLATE_NOOP("Ruvaru2", "Отчёт");
constexpr const char* kReportDescription = QT_TRANSLATE_NOOP(
    "Ruvaru2", "Условия опыта и отчёт о каждом принятом условном периоде");
constexpr const char* kGuideName = QT_TRANSLATE_NOOP("Ruvaru2", "Руководство");

// An unchanged name is not set again, so repeated naming does not announce a change to assistive
// tools.
void SetName(QWidget& widget, const QString& name) {
    if (widget.accessibleName() != name) widget.setAccessibleName(name);
}

// The report panel as read-only text. Its pixels are printed lines the
// panel keeps as text, which is what is read out.
class ReportPanelAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ReportPanelAccessible(CanvasView* view)
        : QAccessibleWidget(view, QAccessible::EditableText) {}

    // The cast matters: with two base classes the text interface sits at its own address inside
    // the object, and a void pointer cannot be adjusted by the caller.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.multiLine = true;
        return s;
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return Printed();
        return QAccessibleWidget::text(t);
    }

    // The text interface.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    // The panel has no caret or selection, so positions are reported as 0 and requests to move or
    // select do nothing.
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override {
        const QString all = Printed();
        // Both ends are forced into the text, and a negative end means up to its end. With 10
        // characters, (4, -1) gives 4 to 10, (-3, 4) gives 0 to 4, and (8, 3) has its end raised
        // to 8 and gives an empty string.
        start = std::clamp(start, 0, int(all.size()));
        end = std::clamp(end < 0 ? int(all.size()) : end, start, int(all.size()));
        return all.mid(start, end - start);
    }
    // Counted in QString units after decoding from UTF-8, not in bytes, so it agrees with the
    // offsets text(start, end) takes.
    int characterCount() const override { return int(Printed().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override {
        *start = *end = offset;
        return {};
    }

private:
    // Fetches the panel's text anew on every call, so nothing here goes stale when a report is
    // printed or cleared. The downcast relies on the factory having checked the class.
    QString Printed() const {
        const TextPanel* panel = static_cast<CanvasView*>(widget())->panel();
        if (!panel) return {};
        const std::string text = panel->Text();
        return QString::fromUtf8(text.data(), qsizetype(text.size()));
    }
};

QAccessibleInterface* ReportPanelFactory(const QString& className, QObject* object) {
    // Compared with the class's full meta-object name, so renaming CanvasView or its namespace
    // must be matched here or the panel silently loses its text.
    if (className != QLatin1String("ruvaru2::ui::CanvasView") || !object) return nullptr;
    auto* view = static_cast<CanvasView*>(object);
    // A view without a text panel is declined with null, which leaves it to Qt's ordinary widget
    // interface.
    if (!view->panel()) return nullptr;
    return new ReportPanelAccessible(view);
}

}  // namespace

void NameMainWindowControls(QWidget& window, const core::Form1& form) {
    // Read once per call, so this function has to run again after the unit options change.
    const bool km = form.Option5.value;
    for (const FieldName& f : kForm1Fields) {
        auto* field = window.findChild<QLineEdit*>(QLatin1String(f.field));
        // A field missing from the window is skipped, not treated as an error.
        if (!field) continue;
        QString name = f.name ? Text(f.name) : QString::fromStdString(form.Label14.caption);
        // With kilometres chosen, Text1 becomes "X1n, " followed by the kilometre text.
        if (f.unit == Unit::Length) name += QStringLiteral(", ") + Text(km ? kKilometres : kMetres);
        if (f.unit == Unit::Speed)
            name += QStringLiteral(", ") + Text(km ? kKilometresPerSecond : kMetresPerSecond);
        SetName(*field, name);
        if (auto* label = window.findChild<QLabel*>(QStringLiteral("lbl") + QLatin1String(f.field)))
            label->setBuddy(field);
    }
    if (auto* point = window.findChild<QAbstractButton*>(QStringLiteral("Command15")))
        SetName(*point, Text(kPointButton));
    if (auto* drawing = window.findChild<QWidget*>(QStringLiteral("Picture1"))) {
        SetName(*drawing, Text(kDrawingName));
        if (drawing->accessibleDescription().isEmpty())
            drawing->setAccessibleDescription(Text(kDrawingDescription));
    }
    for (const char* name : {"picBox", "picMain"}) {
        if (auto* report = window.findChild<QWidget*>(QLatin1String(name))) {
            SetName(*report, Text(kReportName));
            if (report->accessibleDescription().isEmpty())
                report->setAccessibleDescription(Text(kReportDescription));
        }
    }
}

void NameWindowFields(QWidget& window) {
    for (auto* field : window.findChildren<QLineEdit*>()) {
        const auto* label = window.findChild<QLabel*>(QStringLiteral("lbl") + field->objectName());
        if (!label) continue;
        QString name = label->text().trimmed();
        // A label "VX1 = " is trimmed to "VX1 =", loses the sign, and is trimmed again to "VX1".
        if (name.endsWith(QLatin1Char('='))) name.chop(1);
        SetName(*field, name.trimmed());
        const_cast<QLabel*>(label)->setBuddy(field);
    }
    for (auto* guide : window.findChildren<QPlainTextEdit*>()) SetName(*guide, Text(kGuideName));
}

// Call it before the panel's accessible object is first requested, since Qt keeps the one it has
// already made for a widget.
void InstallReportAccessibility() { QAccessible::installFactory(ReportPanelFactory); }

}  // namespace ruvaru2::ui
