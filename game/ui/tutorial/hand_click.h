#pragma once

#include "game/core/objects/pool_item.h"
#include "game/ui/tutorial/hand_fit.h"

class Image;

/// The pulsing hand that stays on a button until its owner returns it to the pool. It is drawn
/// above the canvas that it points into, and at least at its template's order, and hides with its
/// parent. Its fingertip is on the button
/// and its body off the texts around, and it waits while another hint shows.
class KQPfUIHandClick : public KQObjectPoolItemBase {
public:
    // Set by the template.
    Ref<Node> _pivot;  ///< Follows the point, pulses and mirrors.
    Ref<Image> _imageHand;

    /// The hand appears in the next frame. It stays where it is when the point is destroyed.
    void StartHandClick(Node* pointHandInUGUI);
    /// The same, from a routine of its own that waits a frame first; the hand pulses at once then.
    void StartHandClickAfterAFrame(Node* pointHandInUGUI) {
        StartRoutine(_CoroutineStartHandClick(pointHandInUGUI));
    }
    /// Unflipped, the hand lies to the right of its fingertip, where that keeps it off the texts.
    void SetFlip(bool flip);
    /// The point that it follows, or null.
    Node* PointedAt() const { return _pointHand.Get(); }

    using SceneObjectProperty::ShowObject;
    void ShowObject(bool show, bool /*withEffect*/) override { SetActive(_pivot, show); }

    void Cleanup();
    void CleanupObjectPool() override { Cleanup(); }

protected:
    void OnCreate() override;

private:
    void OnLateUpdate() override;
    Routine _CoroutineStartHandClick(Node* pointHandInUGUI);
    void _StartPulse();
    void _StopPulse();
    void _ShowInTurn(bool show);

    Ref<Node> _pointHand;
    bool _flagStartHandClick = false;
    bool _flip = false;
    int _templateSortOrder = 0;
    HandFitter _fitter;
};

/// Returns the hand that `hand` holds, if any, and makes it hold a new one, under `parent`, that
/// points at `point`.
void PointHandAt(Lease<KQPfUIHandClick>& hand, Node& point, Node* parent, bool flip = false);
