/*
 * Supplies the name and value that assistive tools read for the drop-down. Qt calls the registered
 * factory with a class name and an object, and the interface made there reads its texts live from
 * the box.
 */
#include "window/DriveListAccessible.h"

#include <QComboBox>

namespace grevmir {

namespace {

QAccessibleInterface *createForDriveList(const QString &className, QObject *object)
{
    // By its class name, so that this file needs nothing of the list but its drop-down.
    if (className == QLatin1String("grevmir::DriveList"))
        if (auto *list = qobject_cast<QComboBox *>(object))
            return new DriveListAccessible(list);
    // Null tells Qt that this factory does not serve the class, so it looks further.
    return nullptr;
}

} // namespace

DriveListAccessible::DriveListAccessible(QComboBox *list)
    : QAccessibleWidget(list, QAccessible::ComboBox)
{
}

QString DriveListAccessible::text(QAccessible::Text t) const
{
    const auto *list = static_cast<const QComboBox *>(widget());
    switch (t) {
    case QAccessible::Name:
        return list->accessibleName().isEmpty() ? list->currentText() : list->accessibleName();
    case QAccessible::Value:
        return list->currentText();
    default:
        return QAccessibleWidget::text(t);
    }
}

void DriveListAccessible::install()
{
    // The static's initialiser runs once, however many lists call this.
    static const bool installed = [] {
        QAccessible::installFactory(createForDriveList);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace grevmir
