#pragma once

namespace vk {

// Makes screen readers see picture boxes as Qt does not: a picture that reacts to a click is a
// button whose press action clicks it; any other picture is a graphic. Installed once; safe to
// call again.
void installPictureAccessibility();

} // namespace vk
