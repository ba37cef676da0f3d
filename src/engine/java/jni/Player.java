package tufka.engine;

/** Where the game finds the application that it runs inside. */
public final class Player {
    /** Set by the host application; every request of the game is a method call on this object. */
    public static volatile Object currentActivity;

    private Player() {}
}
