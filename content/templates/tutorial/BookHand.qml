import Orvale

Node {
    script: "BookGuideHand"
    ignoreLayout: true

    GuideRing {}
    Glove { id: handType }
}
