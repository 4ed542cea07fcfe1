#pragma once
// The window the response graph tells when a drag has changed a filter: the
// model form, which refreshes the open dialog of the graph's current channel.
// The call stands for sending WM_CURVE_CHANGED (wParam = item, lParam = mode):
// it is made synchronously, from the graph's 300 ms timer.

class CCurveNotify {
public:
    // item: the filter's position in the current channel's filter list;
    // mode: kDisplayInEQ, kDisplayOutEQ or kDisplayOutXover.
    virtual void OnCurveDragged(int item, int mode) = 0;

protected:
    ~CCurveNotify() = default;
};
