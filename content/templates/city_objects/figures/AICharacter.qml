import Orvale

// Carries one of the figures beside this file, which are named by character key.
Node { script: "AICharacterFacade" }
