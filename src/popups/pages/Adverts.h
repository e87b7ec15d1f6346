// How pages start a rewarded video or the offerwall. The player passes the consent flow before either.
#pragma once

namespace qorn::Adverts {

// The store's watch button: goes to the video, or to a page that says why there is none.
void RequestStoreVideo(bool forTokens);

// Popup button 7, whatever the page: goes to the video if there is one, heedless of the day's allowance.
void RequestVideo();

// Plays over the board, and pays that many tokens.
void ShowRewardScreenVideo(int tokens);

void ProcessTapjoyFreeTokensPressed();

// Whether the store's watch button offers the mini game in place of a video.
bool usingUnlockableAndInventoryAvailable();

} // namespace qorn::Adverts
