; Definitions nested over levels, checked and popped partly inside a push of
; several levels; z3 and cvc5 give the same answers.
; EXPECT: sat
; EXPECT: sat
; EXPECT: sat
; EXPECT: unsat
; EXPECT: sat
; EXPECT: sat
; EXPECT: unsat
; EXPECT: sat
; EXPECT: unsat
; EXPECT: sat
; EXPECT: sat
(set-logic QF_BV)
(declare-const x0 (_ BitVec 8))
(push 1)
(declare-const x1 (_ BitVec 8))
(define-fun d1 () (_ BitVec 8) (bvadd (bvmul x0 #x03) #x01))
(assert (= x1 d1))
(check-sat)
(push 1)
(declare-const x2 (_ BitVec 8))
(define-fun d2 () (_ BitVec 8) (bvadd (bvmul x1 #x03) #x01))
(assert (= x2 d2))
(check-sat)
(push 1)
(declare-const x3 (_ BitVec 8))
(define-fun d3 () (_ BitVec 8) (bvadd (bvmul x2 #x03) #x01))
(assert (= x3 d3))
(check-sat)
(push 3)
(assert (= x0 #x00))
(assert (= x3 #xff))
(check-sat)
(pop 2)
(assert (= x0 #x00))
(check-sat)
(assert (= x3 #x0d))
(check-sat)
(push 2)
(assert (not (= x2 #x04)))
(check-sat)
(pop 3)
(assert (= x3 #xff))
(check-sat)
(assert (= x0 #x00))
(check-sat)
(pop 2)
(assert (= x1 #x02))
(check-sat)
(pop 1)
(declare-const x1 (_ BitVec 8))
(assert (= x1 x0))
(assert (= x0 #x07))
(check-sat)
