#pragma once
// Small services every word-connect screen uses.

#include <string>

namespace wordconnect {

// The crash-log breadcrumb: class label and operation.
void breadcrumb(const std::string& tag, const std::string& method);
// Plays an effect while the sound is on.
void playSound(const std::string& file);
// A design y measured from the top of the 1024-point height, placed for
// the frame's height.
float getRespectiveHeight(float y);
// The translation of a tag in the current language.
std::string text(const std::string& tag);
// The word-connect interstitial clock: the shared spacing rule.
bool DidShowAd();
void resetAdTime();

}  // namespace wordconnect
