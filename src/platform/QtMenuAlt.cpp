// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/QtMenuAlt.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>

namespace QtScreenReader {

namespace {

// See keepOpenThroughItsAlt. It watches the key events of the whole program: the Alt that opens
// the menu is pressed in the window beneath it, and may be let go there.
class HeldAltFilter : public QObject {
public:
    explicit HeldAltFilter(QMenu* menu)
        : QObject(menu)
        , m_menu(menu) {
        connect(menu, &QMenu::aboutToShow, this, [this] { m_heldAsOpened = m_altDown; });
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress && type != QEvent::KeyRelease)
            return false;
        // A key comes to its window first, where the screen reader's look holds it back; only
        // what goes on to a control counts, as it does, in order.
        if (!watched->isWidgetType())
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (type == QEvent::KeyRelease) {
            if (key->key() == Qt::Key_Alt)
                m_altDown = m_heldAsOpened = false;
            return false;
        }
        if (type == QEvent::KeyPress && watched == m_menu && key->key() == Qt::Key_Alt && m_heldAsOpened)
            return true; // the Alt of the shortcut, arriving late
        // An Alt press itself has the Alt left out of its modifiers.
        m_altDown = key->key() == Qt::Key_Alt || key->modifiers().testFlag(Qt::AltModifier);
        return false;
    }

private:
    QMenu* m_menu;
    bool m_altDown = false;      // as the latest key pressed says
    bool m_heldAsOpened = false; // the Alt down as the menu opened, not yet let go
};

} // namespace

void keepOpenThroughItsAlt(QMenu* menu) {
    new HeldAltFilter(menu);
}

} // namespace QtScreenReader
