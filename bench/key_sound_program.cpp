// SPDX-License-Identifier: GPL-3.0-or-later
// A window that plays a letter's sound on each letter key, cutting off the one playing, for the key
// to sound benchmark (key_to_sound_bench.sh) to time beside the game:
//   effect  one QSoundEffect for each sound, each stopped when the next plays (as the board played
//           its letters before it kept a stream open)
//   stream  the game's own sound player, one stream kept open (LEXOMIR_SOUND_OUTPUT=qt for Qt's
//           audio sink in place of the sound server's own client)
// Usage: key_sound_program effect|stream FOLDER
#include "platform/QtSoundPlayer.h"

#include <QApplication>
#include <QDir>
#include <QHash>
#include <QKeyEvent>
#include <QSoundEffect>
#include <QUrl>
#include <QWidget>

#include <cstdio>
#include <memory>

namespace {

class KeySoundWindow : public QWidget {
public:
    KeySoundWindow(bool effects, const QString& folder)
        : m_folder(folder) {
        const QString output = qEnvironmentVariable("LEXOMIR_SOUND_OUTPUT");
        setWindowTitle(effects            ? QStringLiteral("key sound effect")
                       : output.isEmpty() ? QStringLiteral("key sound stream")
                                          : QStringLiteral("key sound stream ") + output);
        QStringList paths;
        for (char letter = 'a'; letter <= 'z'; ++letter)
            paths << QDir(folder).filePath(QStringLiteral("%1.wav").arg(QLatin1Char(letter)));
        if (effects) {
            for (const QString& path : std::as_const(paths)) {
                auto* effect = new QSoundEffect(this);
                effect->setSource(QUrl::fromLocalFile(path));
                m_effects.insert(path, effect);
            }
        } else {
            m_player = std::make_unique<QtSoundPlayer>();
            m_player->PrepareSounds(paths);
        }
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const QString text = event->text().toLower();
        if (text.size() != 1 || text[0] < QLatin1Char('a') || text[0] > QLatin1Char('z'))
            return QWidget::keyPressEvent(event);
        const QString path = QDir(m_folder).filePath(text + QStringLiteral(".wav"));
        if (m_player) {
            m_player->sndPlaySound(path);
            return;
        }
        if (m_playing)
            m_playing->stop();
        m_playing = m_effects.value(path);
        if (m_playing)
            m_playing->play();
    }

private:
    QString m_folder;
    QHash<QString, QSoundEffect*> m_effects;
    QSoundEffect* m_playing = nullptr;
    std::unique_ptr<QtSoundPlayer> m_player;
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3 ||
        (arguments[1] != QLatin1String("effect") && arguments[1] != QLatin1String("stream"))) {
        std::fprintf(stderr, "usage: key_sound_program effect|stream FOLDER\n");
        return 2;
    }
    KeySoundWindow window(arguments[1] == QLatin1String("effect"), arguments[2]);
    window.resize(300, 100);
    window.show();
    return application.exec();
}
