#pragma once

#include "platform/Result.h"

#include <string_view>

namespace platform::internal {

// Checks what an SVG carries inside itself as data: URLs before the renderer sees the bytes. The
// renderer decodes an embedded picture through gdk-pixbuf as large as its header claims (a PNG
// of 40000x40000 pixels in a pictogram took 4.7 GB and 25 s, and was then not drawn), and draws
// an embedded SVG picture at its own size. Looked for where the renderer loads them: the href of
// every element (<image>, <feImage>, <use>, ...), url(...) in attributes and style sheets, and
// style sheets imported as data (@import, <?xml-stylesheet?>), the CSS read with its escapes
// decoded as the renderer's parser reads them ("u\72l(" is "url("). An embedded raster picture must
// be a BMP, GIF, PNG or JPEG that passes checkRasterHeader, its size within the limits of every
// picture; an embedded SVG is checked as the SVG itself is, and one drawn as a picture (<image>,
// <feImage>) must have a size within those limits. Fails naming where it is embedded:
// "<name>: picture embedded at line 9: picture of 40000x40000 pixels is too large", and refuses
// an SVG that is no well-formed XML (parseSvg).
Status checkSvgEmbedded(std::string_view bytes, std::string_view name);

} // namespace platform::internal
