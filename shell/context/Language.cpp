// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/context/Language.h"

#include "translations/Catalogues.h"
#include "ui/Platform.h"

#include <QCoreApplication>
#include <QEvent>

namespace shell {

namespace {

// The language's name as its own catalogue writes it.
//: The name of this translation's language, written in that language, as the title
//: window's language choice shows it ("English", "Français").
const char* const kOwnName = QT_TRANSLATE_NOOP("shell::Language", "Bahasa Indonesia");

const QString kSource = QLatin1String(translations::kSourceLanguage);

void translateOpenWindows()
{
    // The application passes the change on to each window in a second posted event.
    for (int round = 0; round < 2; ++round)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

}  // namespace

Language::Language(ui::Platform& platform) : platform_(platform), current_(kSource) { }

Language::~Language()
{
    if (translator_)
        QCoreApplication::removeTranslator(translator_.get());
}

std::vector<Language::Choice> Language::choices()
{
    std::vector<Choice> list{{kSource, QString::fromUtf8(kOwnName)}};
    for (const QString& code : translations::compiledLanguages()) {
        QTranslator catalogue;
        if (!catalogue.load(translations::catalogueFile(code)))
            continue;
        const QString name = catalogue.translate("shell::Language", kOwnName);
        list.push_back({code, name.isEmpty() ? code : name});
    }
    return list;
}

bool Language::isKnown(const QString& code)
{
    return code == kSource || translations::compiledLanguages().contains(code);
}

bool Language::use(const QString& code)
{
    if (!isKnown(code))
        return false;
    if (code == current_)
        return true;
    std::unique_ptr<QTranslator> catalogue;
    if (code != kSource) {
        catalogue = std::make_unique<QTranslator>();
        if (!catalogue->load(translations::catalogueFile(code)))
            return false;
    }
    if (translator_)
        QCoreApplication::removeTranslator(translator_.get());
    translator_ = std::move(catalogue);
    if (translator_)
        QCoreApplication::installTranslator(translator_.get());
    current_ = code;
    translateOpenWindows();
    return true;
}

bool Language::choose(const QString& code)
{
    if (!use(code))
        return false;
    platform_.saveLanguage(code);
    return true;
}

void Language::start(const QString& requested)
{
    if (!requested.isEmpty() && use(requested))
        return;
    const QString remembered = platform_.savedLanguage();
    if (!use(remembered))
        use(kSource);
}

}  // namespace shell
