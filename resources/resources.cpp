// The pictures live in the resource objects that Qt adds to this library.
