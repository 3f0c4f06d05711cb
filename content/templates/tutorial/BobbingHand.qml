import Orvale

// A hand that bobs over a button, pointing down at its own x and y.
Node {
    property real animationDistance: 50

    script: "GuideHandAnimation"
    ignoreLayout: true

    Node {
        id: animRectTransform

        Glove { rotation: -135 }
    }
}
