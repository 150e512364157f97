// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QPointer>
#include <QWidget>
#include <QWindow>

// What a screen reader sees of a part of a widget that is no widget of its own (a letter cell of
// the grid, a news item, the text of a news line): it has no children, and its widget is its
// parent and gives its window. Subclasses say its name, place, role and state.
template <typename Owner> class QtWidgetPartAccessible : public QAccessibleInterface {
public:
    explicit QtWidgetPartAccessible(Owner* owner)
        : m_owner(owner) {}

    bool isValid() const override { return m_owner; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_owner ? m_owner->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_owner); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}

protected:
    QPointer<Owner> m_owner;
};
