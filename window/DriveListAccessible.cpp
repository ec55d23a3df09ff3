/*
 * Registers a factory through which Qt gets, for a DriveList, an interface that reports the
 * accessible name and the current entry separately.
 */
#include "DriveListAccessible.h"

#include "DriveList.h"

namespace {

QAccessibleInterface *createForDriveList(const QString &className, QObject *object)
{
    if (className == QLatin1String("DriveList") && object && object->isWidgetType())
        return new DriveListAccessible(static_cast<DriveList *>(object));
    // Null lets Qt go on to its other factories.
    return nullptr;
}

} // namespace

DriveListAccessible::DriveListAccessible(DriveList *list)
    : QAccessibleWidget(list, QAccessible::ComboBox)
{
}

QString DriveListAccessible::text(QAccessible::Text t) const
{
    const auto *list = static_cast<const DriveList *>(widget());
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
    static const bool installed = [] {
        // The static's initialiser runs once, so repeated calls to install() add the factory a
        // single time.
        QAccessible::installFactory(createForDriveList);
        return true;
    }();
    Q_UNUSED(installed);
}
