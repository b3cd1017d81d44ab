#pragma once

namespace online {

/// Destroys every singleton of the online client, and the NetClient. Requests under way are never answered.
void shutDown();

} // namespace online
