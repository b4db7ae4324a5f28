// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QTranslator>

#include <memory>
#include <vector>

namespace ui {
class Platform;
}

namespace shell {

// The language the learner reads. Every text is written in Indonesian; another language
// is a catalogue compiled into the program. Switching installs that catalogue and every
// window, open or made later, shows the new language at once. The record file does not
// pass through it.
class Language {
public:
    struct Choice {
        QString code;  // "id", "en"
        QString name;  // in its own language: "Bahasa Indonesia", "English"
    };

    explicit Language(ui::Platform& platform);
    ~Language();
    Language(const Language&) = delete;
    Language& operator=(const Language&) = delete;

    // Indonesian first, then every compiled-in catalogue.
    static std::vector<Choice> choices();
    static bool isKnown(const QString& code);

    QString current() const { return current_; }

    // Shows the program in this language from now on; every existing window has been
    // translated again when this returns. An unknown code changes nothing (false).
    bool use(const QString& code);
    // The learner's own choice: used now and remembered for their next start.
    bool choose(const QString& code);
    // At start: the requested language (the command line's) when there is one, else the
    // one remembered, else Indonesian.
    void start(const QString& requested = {});

private:
    ui::Platform& platform_;
    std::unique_ptr<QTranslator> translator_;
    QString current_;
};

}  // namespace shell
