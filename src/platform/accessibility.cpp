// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/accessibility.h"

#include "platform/widgets/answergauge.h"
#include "platform/widgets/picturebutton.h"
#include "platform/widgets/progressbar.h"
#include "platform/widgets/toggleswitch.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QTextDocumentFragment>

#include <algorithm>

namespace accessibility {

namespace {

QString joined(const QStringList& parts) {
    QStringList kept;
    for (const QString& part : parts) {
        if (!part.trimmed().isEmpty())
            kept << part.trimmed();
    }
    return kept.join(QStringLiteral(", "));
}

// A picture button: a push button named by its caption, else by its tooltip; its badge
// ("3 pkt.", "Prawidłowa", "Test w toku...") is part of its description.
class AccessibleButton : public QAccessibleWidget {
public:
    explicit AccessibleButton(PictureButton* button)
        : QAccessibleWidget(button, QAccessible::Button) {}

    PictureButton* button() const { return static_cast<PictureButton*>(widget()); }

    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name: {
            if (!button()->accessibleName().isEmpty())
                return button()->accessibleName();
            // A caption that is only a sign ("◀") names nothing: the tooltip does.
            const QString caption = button()->text().simplified();
            const bool words = std::any_of(caption.begin(), caption.end(),
                                           [](QChar c) { return c.isLetterOrNumber(); });
            return words ? caption : button()->toolTip();
        }
        case QAccessible::Description: {
            // A description that tells the badge's text already ("Szansa na zdanie egzaminu
            // dziś: 26 %" beside the badge "26 %") does not have it said twice.
            const QString own = button()->accessibleDescription();
            const QString badge = button()->statusCaption().trimmed();
            const bool badgeTold = !badge.isEmpty() && own.contains(badge);
            return joined(
                {own, button()->isStatusVisible() && !badgeTold ? badge : QString(),
                 button()->toolTip() == text(QAccessible::Name) ? QString() : button()->toolTip()});
        }
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override {
        if (name == pressAction())
            button()->click(); // a disabled button does nothing
        else
            QAccessibleWidget::doAction(name);
    }
};

// The switch that records wrong answers: a check box, checked while it records.
class AccessibleSwitch : public QAccessibleWidget {
public:
    explicit AccessibleSwitch(ToggleSwitch* toggle)
        : QAccessibleWidget(toggle, QAccessible::CheckBox) {}

    ToggleSwitch* toggle() const { return static_cast<ToggleSwitch*>(widget()); }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && toggle()->accessibleName().isEmpty())
            return toggle()->caption();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = toggle()->state();
        return s;
    }
    QStringList actionNames() const override {
        return QStringList{toggleAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override {
        if (name == toggleAction() || name == pressAction()) {
            toggle()->toggleByUser();
        } else {
            QAccessibleWidget::doAction(name);
        }
    }
};

// A progress bar with a value: the learning progress (0..100 %) and the answer-time gauge
// (the seconds left).
class AccessibleProgress : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit AccessibleProgress(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::ProgressBar) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) {
            if (const auto* bar = qobject_cast<ProgressBar*>(widget()))
                return bar->text();
            if (const auto* gauge = qobject_cast<AnswerGauge*>(widget()))
                return QStringLiteral("Pozostało %1 s").arg(gauge->value());
        }
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override {
        if (const auto* bar = qobject_cast<ProgressBar*>(widget()))
            return bar->maximum() > 0 ? bar->position() * 100 / bar->maximum() : 0.0;
        if (const auto* gauge = qobject_cast<AnswerGauge*>(widget()))
            return gauge->value();
        return {};
    }
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override {
        if (const auto* gauge = qobject_cast<AnswerGauge*>(widget()))
            return gauge->maximum();
        return 100;
    }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }
};

// A widget a screen reader skips: invisible and nameless.
class AccessibleHidden : public QAccessibleWidget {
public:
    explicit AccessibleHidden(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::StaticText) {}
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = true;
        s.focusable = false;
        return s;
    }
    QString text(QAccessible::Text) const override { return {}; }
};

// A text label placed straight in a group box. Qt names an empty one after the group's title
// (" Numer pytania: "); this one is named by its own text, or not at all while it is empty.
class AccessibleGroupLabel : public QAccessibleWidget {
public:
    explicit AccessibleGroupLabel(QLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        if (!widget()->accessibleName().isEmpty())
            return widget()->accessibleName();
        const QString text = static_cast<QLabel*>(widget())->text();
        return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText()
                                         : text;
    }
};

// The application: its windows as Qt lists them, and after them every menu that is open. Qt
// leaves pop-up windows out of the application's children (and menus out of their parent
// widget's), so an open menu would be reachable only through the events of its entries and a
// screen reader walking the tree would never find it; its parent is the application already.
class AccessibleApplication : public QAccessibleApplication {
public:
    static QList<QMenu*> openMenus() {
        QList<QMenu*> menus;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* menu = qobject_cast<QMenu*>(top); menu && menu->isVisible())
                menus << menu;
        }
        return menus;
    }

    int childCount() const override {
        return QAccessibleApplication::childCount() + int(openMenus().size());
    }
    QAccessibleInterface* child(int index) const override {
        const int windows = QAccessibleApplication::childCount();
        if (index < windows)
            return QAccessibleApplication::child(index);
        const QList<QMenu*> menus = openMenus();
        return index - windows < menus.size()
                   ? QAccessible::queryAccessibleInterface(menus[index - windows])
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const int index = QAccessibleApplication::indexOfChild(child);
        if (index >= 0 || !child)
            return index;
        const int at = int(openMenus().indexOf(qobject_cast<QMenu*>(child->object())));
        return at < 0 ? -1 : QAccessibleApplication::childCount() + at;
    }
};

const char* const hiddenProperty = "kelvanaHiddenFromScreenReaders";
const char* const notificationProperty = "kelvanaNotification";

// Keeps a view's current index to the time the view has the focus.
class CurrentWithFocus : public QObject {
public:
    explicit CurrentWithFocus(QAbstractItemView* view) : QObject(view), view_(view) {
        view->installEventFilter(this);
        watch();
    }

    // A model or selection model set later is watched too.
    void watch() {
        QItemSelectionModel* model = view_->selectionModel();
        if (!model || model == watched_)
            return;
        watched_ = model;
        connect(model, &QItemSelectionModel::currentChanged, this, [this] {
            if (!view_->hasFocus())
                drop();
        });
        drop();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        watch();
        if (event->type() == QEvent::FocusOut) {
            drop();
        } else if (event->type() == QEvent::FocusIn) {
            // Before the view's own handling, which would make the first item current.
            QItemSelectionModel* model = view_->selectionModel();
            const QModelIndexList selected = model ? model->selectedIndexes() : QModelIndexList();
            if (model && !model->currentIndex().isValid() && !selected.isEmpty())
                model->setCurrentIndex(selected.first(), QItemSelectionModel::NoUpdate);
        }
        return false;
    }

private:
    void drop() {
        QItemSelectionModel* model = view_->selectionModel();
        if (model && model->currentIndex().isValid() && !view_->hasFocus())
            model->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }

    QAbstractItemView* view_;
    QItemSelectionModel* watched_ = nullptr;
};

QAccessibleInterface* factory(const QString&, QObject* object) {
    if (object && object == qApp)
        return new AccessibleApplication;
    if (!object || !object->isWidgetType())
        return nullptr;
    if (object->property(hiddenProperty).toBool())
        return new AccessibleHidden(static_cast<QWidget*>(object));
    if (object->property(notificationProperty).toBool())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    if (auto* label = qobject_cast<QLabel*>(object)) {
        if (qobject_cast<QGroupBox*>(label->parentWidget()) && label->pixmap().isNull() &&
            label->movie() == nullptr)
            return new AccessibleGroupLabel(label);
    }
    if (auto* button = qobject_cast<PictureButton*>(object))
        return new AccessibleButton(button);
    if (auto* toggle = qobject_cast<ToggleSwitch*>(object))
        return new AccessibleSwitch(toggle);
    if (qobject_cast<ProgressBar*>(object) || qobject_cast<AnswerGauge*>(object))
        return new AccessibleProgress(static_cast<QWidget*>(object));
    // A window made straight from a plain widget is a frame to the screen reader, as a main
    // window or a dialog is, not an unnamed client area.
    auto* widget = static_cast<QWidget*>(object);
    if (widget->isWindow() && widget->windowType() == Qt::Window &&
        object->metaObject()->superClass() == &QWidget::staticMetaObject)
        return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

} // namespace

void install() {
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(factory);
        // The application's interface, if Qt made one before, is made again by the factory.
        QAccessibleInterface* made = qApp ? QAccessible::queryAccessibleInterface(qApp) : nullptr;
        if (made && !dynamic_cast<AccessibleApplication*>(made))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
    installed = true;
}

void hideFromScreenReaders(QWidget* widget) {
    widget->setProperty(hiddenProperty, true);
    // An interface made before (by an event of its text) is made again, by the factory.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void showAsNotification(QWidget* window) {
    window->setProperty(notificationProperty, true);
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(window))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void currentItemOnlyWithFocus(QAbstractItemView* view) {
    new CurrentWithFocus(view);
}

void valueChanged(QWidget* widget) {
    if (!QAccessible::isActive())
        return;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    QAccessibleValueInterface* value = iface ? iface->valueInterface() : nullptr;
    if (!value)
        return;
    QAccessibleValueChangeEvent event(widget, value->currentValue());
    QAccessible::updateAccessibility(&event);
}

void nameChanged(QWidget* widget) {
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(widget, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void descriptionChanged(QWidget* widget) {
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(widget, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

void checkedChanged(QWidget* widget) {
    if (!QAccessible::isActive())
        return;
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(widget, changed);
    QAccessible::updateAccessibility(&event);
}

} // namespace accessibility
