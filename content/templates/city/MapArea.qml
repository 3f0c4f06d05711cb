import Orvale

// The root of an area. Its children "placeables", "slots" and "spots" hold its numbered objects.
Node {
    property string key
    property Item openingPoint

    script: "MapAreaFacade"
}
