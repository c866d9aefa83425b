#pragma once

#include "content/screens/kit/basics.h"
#include "game/effects/chat_bubble.h"

/// Gives a speech bubble on `root`, which must carry a canvas, its dark frame with a pointer
/// below. Returns the frame, into which its contents go.
Image& AddBubbleFrame(SpeechBubbleBase& bubble, Node& root);
