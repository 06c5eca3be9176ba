#pragma once

class QWidget;

namespace tempovane {

// Moves a top-level window so that its outer frame is centred on its screen.
void centreOnScreen(QWidget& window);

} // namespace tempovane
