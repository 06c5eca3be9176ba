#pragma once

class QKeyEvent;

namespace tempovane {

// Lets assistive technology see the link captions and link lines as links:
// named by the text they show, described by the address they open (their
// accessible description), pressed by their default action. Registers once
// however often it is called.
void exposeLinksToAccessibility();

// Whether a key opens a focused link: Enter, Return or Space.
bool isLinkPressKey(const QKeyEvent& event);

} // namespace tempovane
