#pragma once

namespace tempovane {

// Lets assistive technology see the read-only number fields as text that can
// be read, selected and copied but not edited. Registers once however often
// it is called.
void exposeReadOnlyFieldsToAccessibility();

} // namespace tempovane
