import Orvale

// White text that reads on anything: on buttons, ribbons, pictures and the town.
Label {
    property string tone: "wood"

    size: Theme.bodySize
    color: "white"
    align: "center"
    outline: Math.max(3, size / 9)
    outlineColor: Theme.edge[tone]
}
