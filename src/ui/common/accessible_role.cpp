// SPDX-License-Identifier: GPL-2.0-or-later
#include "accessible_role.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace quillora {

namespace {

constexpr const char* RoleProperty = "accessibleRole";

// Qt asks the factory installed last first and goes on to the others on null, so widgets without
// the property keep the interface of their class.
QAccessibleInterface* interfaceWithRole(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) return nullptr;
    const QVariant role = widget->property(RoleProperty);
    if (!role.isValid()) return nullptr;
    return new QAccessibleWidget(widget, static_cast<QAccessible::Role>(role.toInt()));
}

}  // namespace

void announceAs(QWidget& widget, QAccessible::Role role) {
    // Installed once, at the first call; the one factory serves every widget, reading the role
    // from its property.
    static const bool installed = [] {
        QAccessible::installFactory(interfaceWithRole);
        return true;
    }();
    (void)installed;
    // Set before the query below, which may itself create the interface and must find the role by
    // then.
    widget.setProperty(RoleProperty, static_cast<int>(role));
    // With a screen reader running, the widget may already have the interface of its class.
    if (QAccessibleInterface* known = QAccessible::queryAccessibleInterface(&widget); known && known->role() != role)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(known));
}

}  // namespace quillora
