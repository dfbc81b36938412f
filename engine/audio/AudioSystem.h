#pragma once
// The audio device and the mixer channels behind every AudioSource. Opened on first use;
// without a device the game runs silent (one log line) and audio sources keep their logical
// state, so nothing in the game behaves differently. Main thread only.

namespace engine {

class AudioSystem {
public:
    // Opens the device once; false when running silent.
    static bool EnsureOpen();
    static bool IsSilent();
    // Stops every channel, frees the clip cache and closes the device. The next use opens it
    // again (tests switch drivers this way; the app calls it at exit).
    static void Shutdown();

    // One mixer channel per audio source; -1 when silent.
    static int AcquireChannel();
    static void ReleaseChannel(int channel);
};

}  // namespace engine
