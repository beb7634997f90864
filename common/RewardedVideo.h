#pragma once
// Who asked for the rewarded video being shown. The Java side shows one
// video at a time and reports its end to every listener ("VideoAdsSucceed",
// "VideoAdsFailed"); every screen and popup asks for a video through here,
// and only the one whose request a result answers takes it. A newer request,
// of anyone, replaces one that never got its answer, so that a video is paid
// once, to the one who asked for it.

class RewardedVideo {
public:
    // Any object that asks: a screen or a popup, by its address.
    using Requester = const void*;

    // Asks the Java side for a video on behalf of `requester`.
    static void request(Requester requester, int kind);
    // True once, for the requester of the video that ended; its request is
    // used up. False for everyone else.
    static bool takeResult(Requester requester);
    // True while the requester's request waits for its answer.
    static bool isPending(Requester requester);
    // A requester that goes away drops its request.
    static void forget(Requester requester);

    static void reset();

private:
    static Requester s_requester;
};
