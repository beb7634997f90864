#pragma once
// The translation table: every visible text is a tag looked up here in the
// current language. The table comes from "LanguageData/LanguageData.json"
// (root { tag: { LANGUAGE: text } }), resolved through the search paths so a
// copy in the writable directory takes the place of the packaged one.

#include <memory>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "engine/base/Singleton.h"

// A test reset forgets the table: the next use starts from an unloaded
// translator.
class LanguageTranslator : public engine::Singleton<LanguageTranslator, engine::resetOrder::kGame> {
public:

    // Reads and parses the translation file. A copy that does not parse,
    // nests too deep or holds no text (an object of tags, at least one an
    // object with a text) gives way to the next copy, the packaged file;
    // with no usable copy the table stays as it was.
    void LoadTranslationFile();

    // Text of tag in me_Language ("" when missing). An empty me_Language is
    // set to "ENGLISH" first.
    std::string getTranslatorStringWithTag(const std::string& tag);
    // Text of tag in the given language ("" when missing).
    std::string getTranslatorStringWithTagAndLanguage(const std::string& tag,
                                                      const std::string& language);

    // First display message of "ShareMessagesData/share_messages.json" for
    // the current language; stores "SHARE_INDEX" = 0. The argument is unused.
    std::string getShareDisplaymessageStr(const std::string& unused);

    // The tags looked up since the last call that have no text in the
    // language asked for (a screen shows nothing in their place), for the
    // tools that check the screens; empties the list.
    std::vector<std::string> takeMissedTags();

    // The translation of tag with its first "%d" replaced by the number, as
    // text: a translated text is never a format, and each language puts the
    // number where its own word order has it ("%d seconds left", "আর %d
    // সেকেন্ড বাকি"). A text without "%d" comes back as it is.
    static std::string withNumber(const std::string& text, int number);

private:
    friend Singleton;
    LanguageTranslator();
    std::string lookup(const std::string& tag, const std::string& language) const;

    rapidjson::Document m_document;
    // The copies the table was read from, as they were (json::assetStamp).
    std::string m_stamp;
    mutable std::vector<std::string> m_missedTags;
};


// The praise file a word game reads after a found word or a finished
// level: the player's own language's set where one is packaged, else the
// set of the file language the game's levels are read in.
std::string appreciationFileFor(const std::string& fileLanguage);
