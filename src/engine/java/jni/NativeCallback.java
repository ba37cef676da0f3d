package tufka.engine;

import java.lang.ref.Cleaner;
import java.lang.reflect.InvocationHandler;
import java.lang.reflect.Method;
import java.lang.reflect.Proxy;

/** Implements any listener interface by handing each call to a callback object of the game. */
final class NativeCallback implements InvocationHandler {
    private static final Cleaner CLEANER = Cleaner.create();

    private final long id;

    private NativeCallback(long id) {
        this.id = id;
    }

    static Object create(Class<?> listener, long id) {
        NativeCallback handler = new NativeCallback(id);
        CLEANER.register(handler, () -> release(id));
        return Proxy.newProxyInstance(listener.getClassLoader(), new Class<?>[] {listener}, handler);
    }

    @Override
    public Object invoke(Object proxy, Method method, Object[] arguments) throws ReflectiveOperationException {
        if (method.getDeclaringClass() == Object.class) {
            return method.getName().equals("equals") ? proxy == arguments[0] : method.invoke(this, arguments);
        }
        post(id, method.getName(), arguments == null ? new Object[0] : arguments);
        return null;
    }

    /** Not static, so that the handler cannot be cleaned up while one of its calls is under way. */
    private native void post(long id, String method, Object[] arguments);

    private static native void release(long id);
}
